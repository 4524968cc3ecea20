/*
 * Saves a piece of gear by its design id, progress and rolled bonus stats, and works out its full
 * stats from the catalogue on request, so a changed design also reaches pieces already owned.
 */
#include "data/items/GearItemData.h"

#include "core/config/ConfigAssetRegistry.h"
#include "data/items/ItemDatabase.h"
#include "engine/serial/Codecs.h"

namespace XLQ::Data {

void GearItemData::Serialize(Engine::Serial::Members& members) {
    members("gearItemId", gearItemId)("level", level)("exp", exp)("attributeStats", attributeStats);
}

std::vector<AttributeStat> GearItemData::GetAllStats() const {
    const GearTemplate& design = ConfigAssetRegistry::ItemDatabase()->GetGearTemplateById(gearItemId);
    // The base stats are passed by value, so scaling them leaves the catalogue's design untouched.
    auto stats = GearTemplate::GetGearBaseStatsAtLevel(design.BaseGearStats(), level);
    stats.insert(stats.end(), attributeStats.begin(), attributeStats.end());
    return stats;
}

GearType GearItemData::GetGearType() const {
    return GearItemDatabase::GetGearTypeById(gearItemId);
}

}  // namespace XLQ::Data
