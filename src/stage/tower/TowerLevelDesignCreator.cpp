/*
 * Turns a floor number into a filled level config. Countdown, base level and enemy counts follow
 * from the number alone; a nested loop then fills each wave entry by entry, drawing a tier, a
 * level bump and a delay. Tiers become enemy ids through the enemy collection. The three tier
 * rates are static state shared by all callers, so above floor 10 they are rewritten right before
 * each roll that reads them.
 */
#include "stage/tower/TowerLevelDesignCreator.h"

#include <algorithm>
#include <array>

#include "core/config/ConfigAssetRegistry.h"
#include "data/enemies/EnemyCollection.h"
#include "engine/platform/Random.h"

namespace XLQ::Combat::Tower {
namespace {

constexpr int MINI_BOSS_TIER = 4, BOSS_TIER = 5;

// Each row adds up to 100, since the roll compares only against the first two shares and leaves
// whatever remains to tier 3.
struct TierRates {
    float tier1, tier2, tier3;
};

/// Percentages by the floor's last digit: the higher the digit, the stronger the mix, and the tenth floors hardest.
constexpr std::array<TierRates, 10> TIER_RATES{{
    {20, 30, 50},
    {70, 20, 10},
    {70, 20, 10},
    {60, 30, 10},
    {60, 30, 10},
    {50, 30, 20},
    {40, 40, 20},
    {40, 40, 20},
    {30, 40, 30},
    {30, 40, 30},
}};

int EnemyIdByTier(int tier) {
    return ConfigAssetRegistry::EnemyCollection()->GetEnemyIdByTier(tier, true);
}

}  // namespace

std::shared_ptr<TowerLevelConfig> TowerLevelDesignCreator::CreateRandomTowerLevelConfig(int towerLevel) {
    auto config = std::make_shared<TowerLevelConfig>();
    SetUpTowerAssetConfig(*config, towerLevel);
    return config;
}

void TowerLevelDesignCreator::SetUpTowerAssetConfig(TowerLevelConfig& config, int towerLevel) {
    // Waves are appended below, so a reused config has to be emptied first or it would keep its
    // former waves in front of the new ones.
    config.ClearData();
    config.SetSaveTime(GetTowerSaveTimeByLevel(towerLevel));
    const int baseLevel = BaseEnemyLevel(towerLevel);
    const int waveCount = GetNumberOfWaves(towerLevel);
    const int enemiesPerWave = GetNumberOfEnemiesPerWave(towerLevel);

    // An enemy comes a level up when a roll of 0 to 100 reaches the threshold: often on floors ending in 1, rarely
    // on those ending in 4 or 9, and on every fifth floor only at exactly 100, though then by three levels.
    const bool isFifthFloor = towerLevel % 5 == 0;
    // Floor 12 gives 25 * 2 = 50, so about half its enemies come up a level; floor 14 gives 100,
    // which only a roll at the very top meets.
    const float floorThreshold = isFifthFloor ? 100.f : 25.f * static_cast<float>(towerLevel % 5);
    const int floorBump = isFifthFloor ? 3 : 1;

    for (int i = 0; i < waveCount; ++i) {
        const bool isLastWave = i == waveCount - 1;
        TowerWave wave;
        for (int j = 0; j < enemiesPerWave; ++j) {
            float threshold = floorThreshold;
            int bump = floorBump;
            int id;
            // Both special kinds of floor are multiples of five, so threshold and bump already
            // stand at 100 and 3 here. The boss branch relies on that; the mini-boss branch sets
            // the same values again.
            if (j == 0 && isLastWave && IsMiniBossLevel(towerLevel)) {
                id = SelectMiniBossIdBaseOnTowerLevel(towerLevel);
                threshold = 100;
                bump = 3;
            } else if (j == 0 && isLastWave && IsBossLevel(towerLevel)) {
                id = SelectBossIdBaseOnTowerLevel(towerLevel);
            } else {
                id = EnemyIdByTier(SelectEnemyTier(towerLevel));
            }
            // On floor 12 the base level is 6 and the threshold 50: a roll of 73 gives level 7, a
            // roll of 20 stays at 6. Tier, level and delay are drawn in this order, and reordering
            // them would change the floor that a given random sequence produces.
            const int level = Engine::Random::Range(0.f, 100.f) >= threshold ? baseLevel + bump : baseLevel;
            const float delay = j == 0 ? FIRST_ENEMY_DELAY : GetDelaySpawn(towerLevel, false);
            EnemyInWave enemy;
            enemy.SetEnemyData(id, level, delay);
            wave.Enemies().push_back(enemy);
        }
        config.Waves().push_back(std::move(wave));
    }
}

int TowerLevelDesignCreator::GetTowerSaveTimeByLevel(int towerLevel) {
    if (IsMiniBossLevel(towerLevel)) return 90;
    if (IsBossLevel(towerLevel)) return 120;
    return 60;
}

int TowerLevelDesignCreator::GetNumberOfEnemiesPerWave(int level) {
    if (level < 3) return 3;
    return level % 10 == 0 ? 6 : 5;
}

int TowerLevelDesignCreator::BaseEnemyLevel(int towerLevel) {
    // Integer division gives floor 7 level 3; floor 1 would get 0 and is lifted to 1.
    return std::max(towerLevel / 2, 1);
}

int TowerLevelDesignCreator::SelectMiniBossIdBaseOnTowerLevel(int /*towerLevel*/) {
    return EnemyIdByTier(MINI_BOSS_TIER);
}

int TowerLevelDesignCreator::SelectBossIdBaseOnTowerLevel(int /*towerLevel*/) {
    return EnemyIdByTier(BOSS_TIER);
}

int TowerLevelDesignCreator::SelectEnemyTier(int level) {
    // The integer range leaves out its upper bound. Floor 10 still returns here, so the table's
    // row for tenth floors first applies on floor 20.
    if (level <= 10) return Engine::Random::Range(1, 3);
    SetUpEnemyTierRateBaseOnTowerLevel(level);
    return SelectEnemyTierBaseOnTierRate();
}

float TowerLevelDesignCreator::GetDelaySpawn(int towerLevel, bool /*isLastWave*/) {
    return towerLevel > 2 ? Engine::Random::Range(0.3f, 2.5f) : Engine::Random::Range(0.5f, 2.0f);
}

void TowerLevelDesignCreator::SetUpEnemyTierRateBaseOnTowerLevel(int towerLevel) {
    const int row = towerLevel % 10;
    // The remainder keeps the sign of a negative floor: -3 % 10 is -3, which would index outside
    // the table.
    if (row < 0) return;
    tier1Rate = TIER_RATES[row].tier1;
    tier2Rate = TIER_RATES[row].tier2;
    tier3Rate = TIER_RATES[row].tier3;
}

// The shares are laid end to end along 0 to 100. With 40, 40 and 20, a roll of 35 gives tier 1, 75
// falls within 80 and gives tier 2, and 90 gives tier 3. The rates must be set beforehand: while
// they are still 0, nearly every roll ends in tier 3.
int TowerLevelDesignCreator::SelectEnemyTierBaseOnTierRate() {
    const float roll = Engine::Random::Range(0.f, 100.f);
    if (roll <= tier1Rate) return 1;
    if (roll <= tier1Rate + tier2Rate) return 2;
    return 3;
}

}  // namespace XLQ::Combat::Tower
