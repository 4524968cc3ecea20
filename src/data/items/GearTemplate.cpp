/*
 * Reads a gear design, derives its tier and slot from its id, and scales base stats to a level.
 */
#include "data/items/GearTemplate.h"

#include "data/items/GearItemDatabase.h"
#include "engine/content/Fields.h"

namespace XLQ::Data {

void GearTemplate::Describe(Engine::Fields& fields) {
    // The base part comes first because the tier and slot below are computed from the item id.
    ItemTemplate::Describe(fields);
    fields("baseGearStats", baseGearStats);
    gearTier = GearItemDatabase::GetGearTierById(ItemId());
    gearType = GearItemDatabase::GetGearTypeById(ItemId());
}

std::vector<AttributeStat> GearTemplate::GetGearBaseStatsAtLevel(std::vector<AttributeStat> baseStats, int level) {
    // Growth is linear, not compounded: a value of 40 at level 5 becomes 40 + 40 * 5 * 0.1 = 60.
    for (auto& stat : baseStats) stat.value += stat.value * static_cast<float>(level) * 0.1f;
    return baseStats;
}

}  // namespace XLQ::Data
