#pragma once

#include <array>

#include "data/resources/AssetStruct.h"
#include "data/stats/BaseStatProperty.h"

namespace Engine {
class Fields;
}

namespace XLQ::Data {

/// What raising a hero's properties costs. Every price steps up once for each tier of five levels after the first.
class PropertyUpgradeConfig {
public:
    void Describe(Engine::Fields& fields);

    /// The gems for raising the cap from `maxLevel`.
    AssetStruct GetAssetRaiseMaxLevelRequire(int maxLevel) const;
    /// The gold for a level-up. Only `maxLevel` counts, and callers pass the level being bought for it.
    AssetStruct GetAssetUpgradeRequire(BaseStatProperty property, int currentLevel, int maxLevel) const;
    /// The material that every level-up takes, and the property's own. Both go by the cap, not the level.
    AssetStruct GetChaosMaterialNeed(int propLevel, int maxPropLevel) const;
    AssetStruct GetMaterialNeed(BaseStatProperty property, int propLevel, int maxPropLevel) const;

    AssetStruct GetMaterialAssetStruct(BaseStatProperty property) const { return MaterialOf(property).start; }
    int GetRaiseMat(BaseStatProperty property) const { return MaterialOf(property).raise; }

    /// How much of these materials the player has.
    int ChaosOwned() const;
    int MatertialOwned(BaseStatProperty property) const;

private:
    struct GrowingPrice {
        /// The price under the cap `maxLevel`: each step adds `raise`, then multiplies by `mul`.
        AssetStruct At(int maxLevel, float mul) const;

        int raise = 0;
        AssetStruct start{};
    };

    const GrowingPrice& MaterialOf(BaseStatProperty property) const;

    GrowingPrice chaos{1}, coin{100}, gem{1};
    std::array<GrowingPrice, ALL_BASE_STAT_PROPERTIES.size()> materials{{{5}, {2}, {10}, {5}, {5}, {2}}};
    float raiseMatMul = 1.1f, raiseChaosMul = 1.1f, raiseCoinMul = 1.1f, raiseGemMul = 1.1f;
};

}  // namespace XLQ::Data
