#include "stage/pieces/AmbushZone.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "combat/stats/CharacterStatManager.h"
#include "combat/text/SkeletalEffectAnimationEventTrigger.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/pooling/ObjectPooler.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "stage/GameplayManager.h"
#include "stage/GameplayTemplates.h"

namespace XLQ::Gameplay {

void AmbushZone::Describe(Engine::Fields& fields) {
    fields("ambushWave", ambushWave)("spawnShakePreset", spawnShakePreset)("spawnAudio", spawnAudio)("onAmbushCleard",
                                                                                                     onAmbushCleard);
}

Engine::Routine AmbushZone::DoAmbushSpawnEnemies() {
    int index = 0;
    float elapsed = 0;
    totalEnemy = static_cast<int>(ambushWave.Enemies().size());
    for (;;) {
        if (index >= totalEnemy) {
            OnWaveSpawned();
            co_return;
        }
        const auto& entry = ambushWave.Enemies()[index];
        if (elapsed > entry.DelaySpawn()) {
            SpawnEnemy(entry);
            elapsed = 0;
            ++index;
        }
        co_await Engine::NextFrame();
        elapsed += Engine::Time::Delta();
    }
}

Combat::CharacterComponenManager& AmbushZone::SpawnEnemyAt(const EnemyInWave& enemyInWave, Engine::Vec2 position) {
    const int id = enemyInWave.EnemyId();
    auto item = enemyPoolItemDictionary.find(id);
    if (item == enemyPoolItemDictionary.end())
        item = enemyPoolItemDictionary
                   .emplace(id,
                            Common::Pooling::ObjectPoolItem{
                                ConfigAssetRegistry::GameplayTemplates()->GetEnemyTemplate(id), 1})
                   .first;
    const auto copy = Common::Pooling::ObjectPooler::Instance().GetPooledObject(item->second);
    if (!copy) throw std::runtime_error(fmt::format("Enemy {} of an ambush has no template to spawn", id));
    const auto unit = copy->GetComponent<Combat::CharacterComponenManager>();
    if (!unit) throw std::runtime_error(fmt::format("The template of enemy {} of an ambush is not a unit", id));

    unit->Transform().SetPosition(position);
    if (const auto stage = GameplayManager::Instance())
        unit->StatManager().SetSpawnedLevel(stage->GetEnemySpawnLevel());
    copy->SetActive(true);
    unit->Ready();
    SpawnFxItem(position);
    unit->OnDead().Add(this, &AmbushZone::OnSomeEnemyDead);
    return *unit;
}

void AmbushZone::StopListening(Combat::CharacterComponenManager& enemy) {
    enemy.OnDead().Remove(this, &AmbushZone::OnSomeEnemyDead);
}

void AmbushZone::SpawnFxItem(Engine::Vec2 position) {
    const bool isOnGround = std::abs(position.y - GetTransform().Position().y) < 1;
    if (const auto fx = ConfigAssetRegistry::GameplayTemplates()->GetSpawnFxInstance(isOnGround)) {
        const auto trigger = fx->GetComponent<Combat::SkeletalEffectAnimationEventTrigger>();
        if (isOnGround && trigger) {
            trigger->Init(true);
            trigger->SetPosition(position);
            trigger->PlayDefinedDefaultAnimation(true, false);
        } else {
            fx->GetTransform().SetPosition(position);
            fx->SetActive(true);
        }
    }
    Engine::CameraShake::ShakeMain(spawnShakePreset);
    SoundManager::Instance().PlayOneShot(spawnAudio);
}

}  // namespace XLQ::Gameplay
