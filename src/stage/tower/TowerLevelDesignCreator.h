#pragma once

#include <memory>

#include "data/tower/TowerLevelConfig.h"

namespace XLQ::Combat::Tower {

/// Designs the tower floors that have no stored design. Every floor gets the same shape (waves, entries, countdown,
/// the boss entry) each time; the enemies, their level bumps and their delays are drawn from the game's random stream.
///
/// Floors 1 and 2 are two waves of three, floor 3 two of five, and every floor above three waves of five, of six on a
/// tenth floor. The first entry of the last wave is a mini-boss on floors 5, 15, 25 ... and a boss on 10, 20, 30 ...
class TowerLevelDesignCreator {
public:
    TowerLevelDesignCreator() = delete;

    static std::shared_ptr<TowerLevelConfig> CreateRandomTowerLevelConfig(int towerLevel);
    /// Replaces whatever `config` held with a fresh design of the floor.
    static void SetUpTowerAssetConfig(TowerLevelConfig& config, int towerLevel);

    /// 90 s on a mini-boss floor, 120 s on a boss floor, 60 s on the others.
    static int GetTowerSaveTimeByLevel(int towerLevel);
    static int GetNumberOfWaves(int level) { return level > 3 ? 3 : 2; }
    static int GetNumberOfEnemiesPerWave(int level);
    static int BaseEnemyLevel(int towerLevel);
    static bool IsMiniBossLevel(int level) { return level % 5 == 0 && level % 10 != 0; }
    static bool IsBossLevel(int level) { return level > 0 && level % 10 == 0; }
    static int SelectMiniBossIdBaseOnTowerLevel(int towerLevel);
    static int SelectBossIdBaseOnTowerLevel(int towerLevel);
    /// A regular tier, 1 to 3: up to floor 10 tier 1 or 2 evenly, above it by the floor's row of rates.
    static int SelectEnemyTier(int level);
    /// Seconds between two spawns of a wave: shorter and more uneven from floor 3 on.
    static float GetDelaySpawn(int towerLevel, bool isLastWave);

    /// The tier shares of floors ending in that digit; negative floors keep the rates of the roll before.
    static void SetUpEnemyTierRateBaseOnTowerLevel(int towerLevel);
    static int SelectEnemyTierBaseOnTierRate();

    static float Tier1Rate() { return tier1Rate; }
    static float Tier2Rate() { return tier2Rate; }
    static float Tier3Rate() { return tier3Rate; }

    /// The delay before the first enemy of every wave.
    static constexpr float FIRST_ENEMY_DELAY = 2;

private:
    static inline float tier1Rate = 0, tier2Rate = 0, tier3Rate = 0;
};

}  // namespace XLQ::Combat::Tower
