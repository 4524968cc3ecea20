#pragma once

#include <vector>

#include "data/resources/AssetStruct.h"

namespace XLQ::Entry::Tower {

/// What the tower pays. Ordinary floors alternate between two sets of materials; every fifth has gems and rare ones.
struct TowerRewardConfig {
    /// The reward for clearing a floor for the first time.
    static std::vector<Data::AssetStruct> GetClearReward(int towerLevel);
    /// What the tower menu shows as obtainable on a floor.
    static std::vector<Data::AssetStruct> GetObtainableItems(int towerLevel);
};

}  // namespace XLQ::Entry::Tower
