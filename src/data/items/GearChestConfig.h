#pragma once

#include <vector>

#include "data/items/GearKinds.h"
#include "data/resources/AssetStruct.h"

namespace Engine {
class Fields;
}

namespace XLQ::Data {

/// The prices of the two gear chests, and the tiers that come out of them.
class GearChestConfig {
public:
    static constexpr int NUMBER_OF_GEAR_IN_CHEST_MULTI = 10;
    static constexpr GearTier ATLEAST_GEAR_TIER = GearTier::Epic;

    struct GearChestTierRate {
        void Describe(Engine::Fields& fields);

        GearTier gearTier = GearTier::Common;
        float rate = 0;  ///< In percent.
    };
    using TierRates = std::vector<GearChestTierRate>;

    void Describe(Engine::Fields& fields);

    const TierRates& FreeChestTierRates() const { return freeChestTierRates; }
    const TierRates& SpecialChestTierRates() const { return specialChestTierRates; }

    /// What the free chest costs when no video is watched.
    AssetStruct BronzeChestPrice() const { return bronzeKeyRequire; }
    AssetStruct SpecialChestOnePrice(bool isUseKey) const;
    AssetStruct SpecialChestTenPrice(bool isUseKey) const;

    GearTier SelectGearTierFromFreeChest() const;
    GearTier SelectGearTierFromSpecialChestOne() const;
    /// Ten tiers, one of them `ATLEAST_GEAR_TIER` or better.
    std::vector<GearTier> SelectGearTierFromSpecialChestMulti() const;

private:
    AssetStruct bronzeKeyRequire;
    AssetStruct goldenKeyRequireOne;
    AssetStruct specialChestOnePrice;
    AssetStruct goldenKeyRequireMulti;
    AssetStruct specialChestMultiPrice;
    TierRates freeChestTierRates;
    TierRates specialChestTierRates;
};

}  // namespace XLQ::Data
