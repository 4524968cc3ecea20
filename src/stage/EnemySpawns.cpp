/*
 * Brings enemies into a stage: one call takes a unit from the object pool, the other shows and
 * sounds its arrival. They are independent, so the caller decides when to place and switch on the
 * unit between or around them. Pool entries live in the caller's map, which must be the same one
 * on each call for an entry to be reused.
 */
#include "stage/EnemySpawns.h"

#include <fmt/format.h>

#include <stdexcept>

#include "combat/text/SkeletalEffectAnimationEventTrigger.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/pooling/ObjectPooler.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/CameraShake.h"
#include "engine/scene/SceneObject.h"
#include "stage/GameplayTemplates.h"

namespace XLQ::Gameplay {

Combat::CharacterComponenManager& EnemySpawns::TakeEnemy(std::map<int, Common::Pooling::ObjectPoolItem>& items,
                                                         int id) {
    auto item = items.find(id);
    if (item == items.end())
        item = items
                   .emplace(id,
                            Common::Pooling::ObjectPoolItem{
                                ConfigAssetRegistry::GameplayTemplates()->GetEnemyTemplate(id), 1})
                   .first;
    const auto copy = Common::Pooling::ObjectPooler::Instance().GetPooledObject(item->second);
    // An empty copy is reported with the id, so a missing template can be traced to the enemy that
    // asked for it.
    if (!copy) throw std::runtime_error(fmt::format("Enemy {} has no template to spawn", id));
    const auto unit = copy->GetComponent<Combat::CharacterComponenManager>();
    if (!unit) throw std::runtime_error(fmt::format("The template of enemy {} is not a unit", id));
    return *unit;
}

void EnemySpawns::PlaySpawnEffects(Engine::Vec2 position, bool isOnGround, const Engine::ShakePreset& shake,
                                   const Engine::AudioClip& sound) {
    // Without an effect the shake and the sound still happen.
    if (const auto fx = ConfigAssetRegistry::GameplayTemplates()->GetSpawnFxInstance(isOnGround)) {
        const auto trigger = fx->GetComponent<Combat::SkeletalEffectAnimationEventTrigger>();
        // A ground effect with a trigger is placed and started through it; an air effect, or a
        // ground one lacking the trigger, is just moved and switched on.
        if (isOnGround && trigger) {
            trigger->Init(true);
            trigger->SetPosition(position);
            trigger->PlayDefinedDefaultAnimation(true, false);
        } else {
            fx->GetTransform().SetPosition(position);
            fx->SetActive(true);
        }
    }
    Engine::CameraShake::ShakeMain(shake);
    SoundManager::Instance().PlayOneShot(sound);
}

}  // namespace XLQ::Gameplay
