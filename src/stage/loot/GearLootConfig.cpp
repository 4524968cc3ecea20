/*
 * Picks a gear tier by weight, then asks the item database for a random piece of that tier.
 */
#include "stage/loot/GearLootConfig.h"

#include <cmath>

#include "core/config/ConfigAssetRegistry.h"
#include "data/items/ItemDatabase.h"
#include "engine/content/Fields.h"
#include "engine/platform/Random.h"

namespace XLQ::Gameplay {

void GearLootConfig::GearUnitLootData::Describe(Engine::Fields& fields) {
    fields.Required("gearTier", gearTier).Required("dropRate", dropRate);
}

void GearLootConfig::Describe(Engine::Fields& fields) {
    fields("gearLootConfig", gearLootConfig);
}

Data::AssetStruct GearLootConfig::GetGearItemFromData() const {
    // The range ends on the float just above 100, not on 100 itself.
    const float roll = Engine::Random::Range(0.0f, std::nextafter(100.0f, 200.0f));
    float sum = 0;
    // The running sum decides: with weights 70, 25 and 5, a roll of 80 passes 70 and lands on the
    // second tier at 95.
    for (const auto& [tier, rate] : gearLootConfig) {
        sum += rate;
        if (roll <= sum)
            return {AssetType::Gear, ConfigAssetRegistry::ItemDatabase()->GetRandomGearItemIdByTier(tier), 1};
    }
    // The amount 0 is how `LootController` knows that there is nothing to spawn.
    return {AssetType::Gear, 0, 0};
}

}  // namespace XLQ::Gameplay
