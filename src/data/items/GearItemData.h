#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "data/items/GearKinds.h"
#include "data/resources/AssetStruct.h"
#include "data/stats/AttributeStat.h"

namespace XLQ::Data {

/// One piece of gear that the player owns, in the inventory or on a hero.
class GearItemData {
public:
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.GearItemData";
    void Serialize(Engine::Serial::Members& members);

    GearItemData() = default;
    explicit GearItemData(int gearItemId) : gearItemId(gearItemId) {}

    /// The bonus stats rolled for this piece, which do not grow with its level.
    const std::vector<AttributeStat>& AttributeStats() const { return attributeStats; }
    void AddAttributeState(const AttributeStat& stat) { attributeStats.push_back(stat); }
    /// The stats of its design at its level, then the bonus stats.
    std::vector<AttributeStat> GetAllStats() const;

    AssetStruct GetAssetStructForm() const { return {AssetType::Gear, gearItemId, 1}; }
    GearType GetGearType() const;

    int gearItemId = 0;
    int level = 0;
    int exp = 0;  ///< Collected toward the next level.

private:
    std::vector<AttributeStat> attributeStats;
};

/// A piece of gear is known by its identity: two with equal contents are still two pieces.
using GearItem = std::shared_ptr<GearItemData>;
using GearItems = std::vector<GearItem>;
/// Worn gear, at most one piece for each slot, in the order it was added.
using GearBySlot = std::vector<std::pair<GearType, GearItem>>;

}  // namespace XLQ::Data
