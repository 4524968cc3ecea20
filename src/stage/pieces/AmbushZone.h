#pragma once

#include <map>

#include "core/pooling/ObjectPoolItem.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/CameraShake.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Math.h"
#include "engine/time/Routine.h"
#include "stage/pieces/AmbushWave.h"

namespace XLQ::Combat {
class CharacterComponenManager;
}

namespace XLQ::Gameplay {

/// What both kinds of ambush share: the wave, its spawn routine, and the way one of its enemies is brought in, at
/// the stage's enemy level, with the tower's spawn effects, a shake and a sound. `ClampAmbushArea` shuts the hero in
/// with its wave; `AmbushPoint` lets him walk through it while its enemies come.
class AmbushZone : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    const AmbushWave& Wave() const { return ambushWave; }
    int TotalEnemy() const { return totalEnemy; }
    int TotalDead() const { return totalDead; }

    /// Authored calls, raised once the wave's enemies have all died.
    Engine::Event<> onAmbushCleard;

protected:
    /// Steps once a frame and brings in at most one enemy a frame: an entry comes once more than its delay has
    /// passed since the spawn before, so even a delay of 0 waits a frame. Ends after the last spawn.
    Engine::Routine DoAmbushSpawnEnemies();
    /// Brings the entry's enemy in at `position`, ready and listened to; throws when the enemy cannot be made.
    Combat::CharacterComponenManager& SpawnEnemyAt(const EnemyInWave& enemyInWave, Engine::Vec2 position);
    /// The ground effect when `position` is within a unit of the zone's height, else the air effect.
    void SpawnFxItem(Engine::Vec2 position);
    /// Forgets the death of one of this zone's enemies.
    void StopListening(Combat::CharacterComponenManager& enemy);

    virtual void SpawnEnemy(const EnemyInWave& enemyInWave) = 0;
    virtual void OnSomeEnemyDead(Combat::CharacterComponenManager& deadEnemy) = 0;
    /// The routine has brought in its last enemy.
    virtual void OnWaveSpawned() {}

    AmbushWave ambushWave;
    Engine::ShakePreset spawnShakePreset;
    Engine::AudioClip spawnAudio;
    std::map<int, Common::Pooling::ObjectPoolItem> enemyPoolItemDictionary;
    int totalEnemy = 0;
    int totalDead = 0;
};

}  // namespace XLQ::Gameplay
