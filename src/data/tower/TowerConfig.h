#pragma once

#include <vector>

#include "core/config/ConfigLink.h"
#include "data/resources/AssetStruct.h"
#include "data/tower/TowerLevelConfig.h"
#include "data/tower/TowerRewardConfig.h"

namespace XLQ::Data {

/// The tower's size and tickets. Floors count from 1.
class TowerConfig {
public:
    static constexpr int NUMBER_OF_FLOOR = 10;
    static constexpr int MAX_AVAILABLE_FLOOR = 200;
    static constexpr int STORY_STAR_FOREACH_FLOOR = 2;
    static constexpr int FLOOR_PER_STAGE = 10;

    /// Every tenth floor holds a boss, and the floor halfway to it a mini-boss.
    static constexpr bool IsBossLevel(int level) { return level > 0 && level % 10 == 0; }
    static constexpr bool IsMiniBossLevel(int level) { return level % 5 == 0 && level % 10 != 0; }

    void Describe(Engine::Fields& fields);

    Entry::Tower::TowerRewardConfig TowerRewardConfig() const { return {}; }
    /// What it costs to clear a floor without playing it.
    AssetStruct ClearTicket() const { return clearTicket; }
    /// What it costs to play a cleared floor again: more for the floors with richer rewards.
    AssetStruct GetTicketRequireForReplayTower(int towerId) const;
    /// A floor designed by hand. Throws `std::out_of_range` for any other.
    const Combat::Tower::TowerLevelConfig& GetTowerLevelConfig(int level) const;

private:
    AssetStruct clearTicket;
    std::vector<ConfigLink<Combat::Tower::TowerLevelConfig>> towerLevelConfigs;
};

}  // namespace XLQ::Data
