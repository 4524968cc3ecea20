/*
 * Takes an object from the pool, checks that it carries a `Projectile`, and prepares it for
 * launch.
 */
#include "enemies/unit/ShotLauncher.h"

#include <stdexcept>

#include "combat/skills/ISkill.h"
#include "core/pooling/ObjectPooler.h"
#include "engine/scene/SceneObject.h"

namespace XLQ::Enemies {

Combat::Projectile& TakeShot(const Common::Pooling::ObjectPoolItem& item, Combat::ISkill& skill) {
    const auto object = Common::Pooling::ObjectPooler::Instance().GetPooledObject(item);
    if (!object) throw std::runtime_error("the pool gave no shot for " + skill.Name());
    const auto shot = object->GetComponent<Combat::Projectile>();
    if (!shot) throw std::runtime_error(object->Name() + " is no Projectile");
    // Bound before it is handed out, so a caller does not get a shot that still lacks this skill.
    shot->Init(Engine::Ref<Combat::ISkill>(skill));
    return *shot;
}

}  // namespace XLQ::Enemies
