/*
 * Plays an ambush's wave as a coroutine that waits out each entry's delay and hands the entry to
 * the derived class's SpawnEnemy. The derived class picks the place and can pass it to
 * SpawnEnemyAt, which prepares the unit and registers OnSomeEnemyDead for its death. StopListening
 * removes that same registration.
 */
#include "stage/pieces/AmbushZone.h"

#include <cmath>

#include "combat/stats/CharacterStatManager.h"
#include "combat/unit/CharacterComponenManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "stage/EnemySpawns.h"
#include "stage/GameplayManager.h"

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
        // This is reached a frame after the last spawn, or on the first step when the wave is
        // empty.
        if (index >= totalEnemy) {
            OnWaveSpawned();
            co_return;
        }
        const auto& entry = ambushWave.Enemies()[index];
        // With a delay of 1 and frames of 0.4 s, elapsed reads 0.4, 0.8, then 1.2, and the enemy
        // comes in on the third. The extra 0.2 s is dropped, not carried to the next entry.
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
    auto& unit = EnemySpawns::TakeEnemy(enemyPoolItemDictionary, enemyInWave.EnemyId());
    // Position and level are set before the unit is switched on, so code that runs on activation
    // finds them in place.
    unit.Transform().SetPosition(position);
    if (const auto stage = GameplayManager::Instance()) unit.StatManager().SetSpawnedLevel(stage->GetEnemySpawnLevel());
    unit.Owner().SetActive(true);
    unit.Ready();
    SpawnFxItem(position);
    unit.OnDead().Add(this, &AmbushZone::OnSomeEnemyDead);
    return unit;
}

void AmbushZone::StopListening(Combat::CharacterComponenManager& enemy) {
    enemy.OnDead().Remove(this, &AmbushZone::OnSomeEnemyDead);
}

void AmbushZone::SpawnFxItem(Engine::Vec2 position) {
    // Only height counts, however far the spawn lies to the side; a difference of exactly 1 is
    // already air.
    const bool isOnGround = std::abs(position.y - GetTransform().Position().y) < 1;
    EnemySpawns::PlaySpawnEffects(position, isOnGround, spawnShakePreset, spawnAudio);
}

}  // namespace XLQ::Gameplay
