#pragma once

#include <vector>

#include "data/items/GearKinds.h"
#include "data/resources/AssetStruct.h"

namespace Engine {
class Fields;
}

namespace XLQ::Gameplay {

/// The gear that may drop when a roll of the stage's table lands on no row: a weight in percent for each tier.
class GearLootConfig {
public:
    struct GearUnitLootData {
        void Describe(Engine::Fields& fields);

        Data::GearTier gearTier = Data::GearTier::Common;
        float dropRate = 0;  ///< In percent.
    };

    void Describe(Engine::Fields& fields);

    const std::vector<GearUnitLootData>& Rows() const { return gearLootConfig; }

    /// One roll from 0 to just above 100: one random piece of the tier it lands on, as `[Gear, id, 1]`, or
    /// `[Gear, 0, 0]` when it lands on none, which is no gear. With weights that sum to exactly 100 a small sliver
    /// of rolls drops nothing.
    Data::AssetStruct GetGearItemFromData() const;

private:
    std::vector<GearUnitLootData> gearLootConfig;
};

}  // namespace XLQ::Gameplay
