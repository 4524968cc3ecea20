#pragma once

#include <vector>

#include "stage/loot/GearLootConfig.h"
#include "stage/loot/LootData.h"

namespace XLQ::Gameplay {

/// The loot tables of the stages, from `config/GameLootConfig`: one per story stage number, a default for the
/// stages beyond them, and the gear behind a roll that lands on no row. The tower's table is built from the floor.
class GameLootConfig {
public:
    void Describe(Engine::Fields& fields);

    const Gameplay::GearLootConfig& GearLootConfig() const { return gearLootConfig; }
    const LootData& DefaultLootData() const { return defaultLootData; }

    /// The table of story stage `stage` (from 1), its amounts scaled as chapter × base + stage × raise; the default
    /// table, unscaled, for a stage number outside the list. A drop carries a row's base value, so in play the
    /// chapter changes nothing.
    LootData GetStoryLootData(int chapter, int stage) const;

    /// The table of tower floor `towerLevel`, built from its number: materials by the floor's last digit, gems
    /// and gold growing every ten floors. Each group of rows sums to 100; a negative floor has no rows.
    static LootData GetTowerLootConfig(int towerLevel);

private:
    LootData defaultLootData;
    std::vector<LootData> storyLootData;  ///< Entry `stage - 1`.
    Gameplay::GearLootConfig gearLootConfig;
};

}  // namespace XLQ::Gameplay
