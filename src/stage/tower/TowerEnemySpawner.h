#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "core/pooling/ObjectPoolItem.h"
#include "data/tower/TowerLevelConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/CameraShake.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/time/Routine.h"

namespace Engine {
class ParticleEmitter;
class UiText;
}  // namespace Engine

namespace XLQ::Combat {

class IComponentManager;
class SpawnPositionManager;

/// Plays a tower floor on the stage: it announces each wave, brings its enemies in one after another at the level's
/// spawn points, counts their deaths, and once the last wave's last enemy has fallen tells the stage that the floor is
/// cleared. When the countdown runs out stones start to fall, about one a second, until the stage ends; the waves go
/// on meanwhile.
class TowerEnemySpawner final : public Engine::Component {
public:
    /// The name of the delayed call that starts a wave.
    static constexpr std::string_view SPAWN_CURRENT_WAVE = "SpawnCurrentWave";
    /// Seconds from the start of the floor to its first wave.
    static constexpr float FIRST_WAVE_DELAY = 2;

    void Describe(Engine::Fields& fields) override;

    /// Takes the level's spawn points and the floor's design, and starts counting deaths.
    void SetUpTowerConfig(std::shared_ptr<const Tower::TowerLevelConfig> config);
    /// The first wave comes in `FIRST_WAVE_DELAY` later.
    void StartLevel();
    void SpawnCurrentWave();
    void SpawnEnemy(int id, int level);
    void SpawnFxItem(Engine::Vec2 position, bool isSpawnOnGround);
    void OnEnemyDieHandler(Engine::Ref<IComponentManager> deadUnit);
    /// The next wave at once, or the floor is cleared.
    void FinishAWave();
    void SaveTimeOver();
    /// The enemies already out stay.
    void StopSpawnEnemy();
    void StopFallingStone();
    /// One stone from above the hall, somewhere across it.
    void FallAStone();

    bool IsSaveTimeOver() const { return isSaveTimeOver; }
    int WaveIndex() const { return waveIndex; }
    int WaveCount() const { return waveCount; }
    int EnemyIndex() const { return enemyIndex; }
    int EnemyKilledInWave() const { return enemyKilledInWave; }
    const Tower::TowerLevelConfig* LevelConfig() const { return towerLevelConfig.get(); }

private:
    Engine::Routine DoSpawnWaveRoutine();
    Engine::Routine DoFallStones();
    void EnterWave(int index);

    Engine::Ref<SpawnPositionManager> spawnPositionManager;
    std::shared_ptr<const Tower::TowerLevelConfig> towerLevelConfig;
    const Tower::TowerWave* towerWave = nullptr;
    Engine::RoutineHandle spawnRoutine;
    Engine::ShakePreset spawnShakePreset;
    Engine::AudioClip spawnAudio;
    Engine::Ref<Engine::UiText> txtWaveNoti;  ///< "Wave 2"; its object shows when a wave starts.
    int waveCount = 0;
    int waveIndex = 0;
    int enemyCountInWave = 0;
    int enemyIndex = 0;
    int enemyKilledInWave = 0;
    std::map<int, Common::Pooling::ObjectPoolItem> enemyPoolItemDictionary;
    Engine::ShakePreset shakeOnStartFallStone;
    Common::Pooling::ObjectPoolItem stonePoolItem;
    Engine::Ref<Engine::ParticleEmitter> fxStoneFall;  ///< Dust from above while the time is over.
    Engine::RoutineHandle fallStoneRoutine;
    bool isSaveTimeOver = false;
};

}  // namespace XLQ::Combat
