#pragma once

#include <vector>

#include "data/items/GearKinds.h"
#include "data/items/ItemTemplate.h"
#include "data/stats/AttributeStat.h"

namespace XLQ::Data {

/// One design of gear. Its id is tier * 1000 + slot * 100 + n, so tier and slot are not authored apart.
class GearTemplate : public ItemTemplate {
public:
    GearTemplate() { assetType = ::AssetType::Gear; }
    void Describe(Engine::Fields& fields);

    Data::GearType GearType() const { return gearType; }
    Data::GearTier GearTier() const { return gearTier; }
    /// At level 0.
    const std::vector<AttributeStat>& BaseGearStats() const { return baseGearStats; }

    /// Each level adds a tenth of the level-0 value.
    static std::vector<AttributeStat> GetGearBaseStatsAtLevel(std::vector<AttributeStat> baseStats, int level);

private:
    Data::GearType gearType = Data::GearType::Helmet;
    Data::GearTier gearTier = Data::GearTier::Common;
    std::vector<AttributeStat> baseGearStats;
};

}  // namespace XLQ::Data
