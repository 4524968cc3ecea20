/*
 * Casts a pooled orb at the target that was current when the state was entered. EnterState stores
 * that target, the main event fetches an orb and sends it off, and ImpactOnTarget applies the
 * damage.
 */
#include "enemies/ranged/MageBaseAttack.h"

#include <stdexcept>

#include "combat/IComponentManager.h"
#include "combat/IImpactableObject.h"
#include "combat/skills/ISkillManager.h"
#include "core/pooling/ObjectPooler.h"
#include "enemies/ranged/MageProjectile.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace XLQ::Enemies {

void MageBaseAttack::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("bulletPoolItem", bulletPoolItem)("launchPos", launchPos);
}

void MageBaseAttack::EnterState() {
    CharacterSkill::EnterState();
    // Held for the whole cast, so a later change of target does not redirect the orb. A null one
    // makes the main event return before it touches the pool.
    target = skillManager->CurrentTarget();
}

void MageBaseAttack::OnTriggerMainEvent() {
    if (!target) return;
    const auto object = Common::Pooling::ObjectPooler::Instance().GetPooledObject(bulletPoolItem);
    if (!object) throw std::runtime_error("the pool gave no orb for " + Name());
    const auto orb = object->GetComponent<MageProjectile>();
    if (!orb) throw std::runtime_error(object->Name() + " is no MageProjectile");
    // Init must precede Launch, because Launch activates the object and the orb needs its skill by
    // then.
    orb->Init(this);
    orb->Launch(target, launchPos->Position());
    PlayMainAudio();
}

void MageBaseAttack::ImpactOnTarget(Combat::IImpactableObject& struck) {
    struck.GetDamaged(SkillDamage());
}

}  // namespace XLQ::Enemies
