/*
 * Drives a tower floor wave by wave. SetUpTowerConfig must come first; StartLevel then enters wave
 * 0 and, after a delay, a routine spawns its enemies one at a time. Progress depends on deaths:
 * OnEnemyDieHandler counts them, and the last one of a wave makes FinishAWave enter the next or
 * clear the tower. The wave pointer and its counters, set together in EnterWave, are the state
 * these steps share. Falling stones run in a routine of their own, started by SaveTimeOver.
 */
#include "stage/tower/TowerEnemySpawner.h"

#include <fmt/format.h>

#include <stdexcept>

#include "combat/stats/CharacterStatManager.h"
#include "combat/text/SkeletalEffectAnimationEventTrigger.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/pooling/ObjectPooler.h"
#include "core/sound/SoundManager.h"
#include "data/enemies/EnemyCollection.h"
#include "engine/content/Fields.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiText.h"
#include "stage/EnemySpawns.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "stage/tower/SpawnPositionManager.h"
#include "stage/traps/FallenStone.h"

namespace XLQ::Combat {
namespace {

constexpr float CLEARED_SLOW_MOTION = 1.5f;
/// Stones drop from this height, anywhere across the hall, one a second give or take the jitter.
constexpr float STONE_HEIGHT = 13, STONE_HALF_WIDTH = 10.5f, STONE_INTERVAL = 1, STONE_JITTER = 0.3f;

}  // namespace

void TowerEnemySpawner::Describe(Engine::Fields& fields) {
    fields("spawnShakePreset", spawnShakePreset)("spawnAudio", spawnAudio)("txtWaveNoti", txtWaveNoti);
    fields("shakeOnStartFallStone", shakeOnStartFallStone)("stonePoolItem", stonePoolItem)("fxStoneFall", fxStoneFall);
}

// The death handler is registered last, so a level without proper spawn points throws before this
// spawner listens to anything.
void TowerEnemySpawner::SetUpTowerConfig(std::shared_ptr<const Tower::TowerLevelConfig> config) {
    const auto respawn = Engine::Scenes::FindWithTag("Respawn");
    if (!respawn) throw std::runtime_error("The tower level has no object tagged Respawn");
    spawnPositionManager = respawn->GetComponent<SpawnPositionManager>();
    if (!spawnPositionManager) throw std::runtime_error("The tower level's Respawn object has no spawn points");
    // The spawner keeps shared ownership of the config, because towerWave points into its list of
    // waves.
    towerLevelConfig = std::move(config);
    waveCount = static_cast<int>(towerLevelConfig->Waves().size());
    spawnPositionManager->InitSpawnPosition();
    Gameplay::GameplayController::onUnitDead.Add(this, &TowerEnemySpawner::OnEnemyDieHandler);
}

void TowerEnemySpawner::StartLevel() {
    // The wave is entered before the delay, so the delayed call finds towerWave and its counters
    // ready.
    EnterWave(0);
    CallLater(SPAWN_CURRENT_WAVE, FIRST_WAVE_DELAY, [this] { SpawnCurrentWave(); });
}

// Sets the wave and resets its counters as one step. An index past the end gives a null wave with
// a count of 0: with three waves, indexes 0 to 2 select a wave and 3 marks the end.
void TowerEnemySpawner::EnterWave(int index) {
    waveIndex = index;
    towerWave = index < waveCount ? &towerLevelConfig->Waves()[index] : nullptr;
    enemyIndex = 0;
    enemyCountInWave = towerWave ? static_cast<int>(towerWave->Enemies().size()) : 0;
    enemyKilledInWave = 0;
}

void TowerEnemySpawner::SpawnCurrentWave() {
    if (!towerWave) return;
    if (txtWaveNoti) {
        txtWaveNoti->SetText(fmt::format("Wave {}", waveIndex + 1));
        // Shown afresh, so that a call that hides itself gives each wave its full time.
        txtWaveNoti->Owner().SetActive(false);
        txtWaveNoti->Owner().SetActive(true);
    }
    // No death would ever finish a wave without enemies.
    if (enemyCountInWave == 0) {
        // FinishAWave calls back into this method for the next wave, so a run of empty waves is
        // passed at once, up to a wave with enemies or the end of the floor.
        FinishAWave();
        return;
    }
    spawnRoutine = StartRoutine(DoSpawnWaveRoutine());
}

Engine::Routine TowerEnemySpawner::DoSpawnWaveRoutine() {
    // The wave is read anew at each step, since a wave may be cleared before its routine has ended.
    const auto* wave = towerWave;
    // Comparing the wave pointer ties the routine to the wave it was started for.
    while (wave == towerWave && enemyIndex < enemyCountInWave) {
        const auto& enemy = wave->Enemies()[enemyIndex];
        co_await Engine::Seconds(enemy.DelaySpawn());
        // The wave can change during the wait, and enemyIndex then already counts for the new one.
        // Going on would spawn an enemy of the old wave and make the new wave's routine skip one
        // of its own.
        if (wave != towerWave) co_return;
        SpawnEnemy(enemy.EnemyId(), enemy.Level());
        ++enemyIndex;
    }
}

void TowerEnemySpawner::SpawnEnemy(int id, int level) {
    auto& unit = Gameplay::EnemySpawns::TakeEnemy(enemyPoolItemDictionary, id);
    const bool isSpawnOnGround = !ConfigAssetRegistry::EnemyCollection()->IsFlyEnemy(id);
    // The place is kept in a variable because each call draws a new random offset, and the effects
    // must appear where the unit does.
    const auto position = spawnPositionManager->GetSpawnPosition(isSpawnOnGround);
    unit.Transform().SetPosition(position);
    unit.StatManager().SetSpawnedLevel(level);
    unit.SetTeam(false);
    // Position, level and team are set while preparing the unit, so they are in place when it is
    // activated and made ready.
    unit.Owner().SetActive(true);
    unit.Ready();
    SpawnFxItem(position, isSpawnOnGround);
}

void TowerEnemySpawner::SpawnFxItem(Engine::Vec2 position, bool isSpawnOnGround) {
    Gameplay::EnemySpawns::PlaySpawnEffects(position, isSpawnOnGround, spawnShakePreset, spawnAudio);
}

// Counts each reported death of a unit that is not an ally, whether or not this spawner created
// it. With three enemies in the wave, the third death finishes it. After the last wave the
// expected count is 0, and since the counter is raised before the test, later deaths cannot clear
// the tower again.
void TowerEnemySpawner::OnEnemyDieHandler(Engine::Ref<IComponentManager> deadUnit) {
    if (!deadUnit || deadUnit->IsAlly()) return;
    if (++enemyKilledInWave == enemyCountInWave) FinishAWave();
}

void TowerEnemySpawner::FinishAWave() {
    EnterWave(waveIndex + 1);
    if (towerWave) {
        SpawnCurrentWave();
        return;
    }
    // Reached when no wave is left: the tower is reported as cleared, then the slow motion starts.
    auto& controller = Gameplay::GameplayManager::Instance()->GameController();
    controller.ClearTower();
    controller.DoSlowMotionEffect(CLEARED_SLOW_MOTION);
}

void TowerEnemySpawner::SaveTimeOver() {
    fallStoneRoutine = StartRoutine(DoFallStones());
    isSaveTimeOver = true;
    if (fxStoneFall) fxStoneFall->Play();
}

// The camera shakes a second before the first stone. After that the loop has no end of its own and
// runs until StopFallingStone stops it, with 0.7 to 1.3 seconds between stones.
Engine::Routine TowerEnemySpawner::DoFallStones() {
    Engine::CameraShake::ShakeMain(shakeOnStartFallStone);
    co_await Engine::Seconds(1);
    for (;;) {
        FallAStone();
        co_await Engine::Seconds(STONE_INTERVAL + Engine::Random::Range(-STONE_JITTER, STONE_JITTER));
    }
}

// Both a pool that yields nothing and a template without the FallenStone component stop here with
// an exception, before anything is dropped.
void TowerEnemySpawner::FallAStone() {
    const auto copy = Common::Pooling::ObjectPooler::Instance().GetPooledObject(stonePoolItem);
    if (!copy) throw std::runtime_error("The tower has no stone to drop");
    const auto stone = copy->GetComponent<Gameplay::FallenStone>();
    if (!stone) throw std::runtime_error("The tower's stone template is not a falling stone");
    stone->FallFromPosition({Engine::Random::Range(-STONE_HALF_WIDTH, STONE_HALF_WIDTH), STONE_HEIGHT});
}

// Before the first wave appears, the work waits in the delayed call and no routine exists yet, so
// both have to be stopped.
void TowerEnemySpawner::StopSpawnEnemy() {
    spawnRoutine.Stop();
    CancelCalls(SPAWN_CURRENT_WAVE);
}

void TowerEnemySpawner::StopFallingStone() {
    // Ends the dropping of further stones and the effect; stones that are already falling are not
    // touched here.
    fallStoneRoutine.Stop();
    if (fxStoneFall) fxStoneFall->Stop();
}

}  // namespace XLQ::Combat
