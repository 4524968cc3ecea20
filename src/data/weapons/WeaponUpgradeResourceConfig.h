#pragma once

#include <vector>

#include "data/resources/AssetStruct.h"

namespace Engine {
class Fields;
}

/// What a weapon's next level and next star cost. The authored amounts are those of star 0; each star adds as much.
class WeaponUpgradeResourceConfig {
public:
    using AssetStruct = XLQ::Data::AssetStruct;

    void Describe(Engine::Fields& fields);

    /// The materials of a level-up, which do not depend on the level.
    std::vector<AssetStruct> GetUpgradeMatterial(int currLevel, int currStar) const;
    AssetStruct GetLevelUpPrice(int star, int level) const;
    std::vector<AssetStruct> GetUpStarMatterial(int currStar) const;
    AssetStruct GetUpgradeStarPrice(int currentStar) const;

private:
    std::vector<AssetStruct> levelResourceRequire;
    AssetStruct baseLevelUpPrice;
    std::vector<AssetStruct> starResourceRequire;
    AssetStruct baseStarUpPrice;
};
