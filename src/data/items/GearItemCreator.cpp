/*
 * Builds gear pieces in three steps: pick a tier, pick a random design of that tier, then add
 * random bonus stats from the tier's recipes. Chest gear takes its tier from the chest config and
 * rolls its number of bonus stats, while gear made from a reward takes the tier from the reward's
 * id and gets none. Each piece is a new shared object, and nothing here puts it into an inventory.
 */
#include "data/items/GearItemCreator.h"

#include "core/config/ConfigAssetRegistry.h"
#include "data/items/GearChestConfig.h"
#include "data/items/ItemDatabase.h"
#include "engine/content/Fields.h"
#include "engine/platform/Random.h"

namespace XLQ {

void CreatableAttributeStat::Describe(Engine::Fields& fields) {
    fields.Required("attributeType", attributeType)("valueType", valueType).Required("rangeValue", rangeValue);
}

AttributeStat CreatableAttributeStat::GetAttributeStatFromSelf() const {
    // The value is rolled once and stored in the stat, so it stays fixed for the piece that
    // receives it.
    return {attributeType, valueType, Engine::Random::Range(rangeValue.x, rangeValue.y)};
}

namespace Data {

void GearItemCreator::Describe(Engine::Fields& fields) {
    fields("oneBonusAttributeRate", oneBonusAttributeRate);
    fields("twoBonusAttributeRate", twoBonusAttributeRate);
    fields("threeBonusAttributeRate", threeBonusAttributeRate);
    // Indexing the map creates the entry for each of the five tiers, so a later lookup by tier
    // finds a list, though perhaps an empty one.
    fields("commonGearItemCreatableStats", gearsItemCreatableStats[GearTier::Common]);
    fields("rareGearItemCreatableStats", gearsItemCreatableStats[GearTier::Rare]);
    fields("heroicGearItemCreatableStats", gearsItemCreatableStats[GearTier::Heroic]);
    fields("epicGearItemCreatableStats", gearsItemCreatableStats[GearTier::Epic]);
    fields("legendaryGearItemCreatableStats", gearsItemCreatableStats[GearTier::Legendary]);
}

AttributeStat GearItemCreator::GetRandomAttributeStatByTier(GearTier gearTier) const {
    const auto& recipes = gearsItemCreatableStats.at(gearTier);
    // The checked access makes an empty recipe list throw, so a tier needs at least one recipe
    // before gear with bonus stats can be made for it.
    return recipes.at(Engine::Random::Range(0, static_cast<int>(recipes.size()))).GetAttributeStatFromSelf();
}

int GearItemCreator::GetNumberOfBonusAttributeByTier(GearTier) const {
    // The rates are stacked into one scale. With 50, 30 and 10, a roll of 60 gives two stats, a
    // roll of 85 gives three, and a roll of 95 lies above the sum of 90 and gives none.
    const float roll = Engine::Random::Range(0.0f, 100.0f);
    if (roll <= oneBonusAttributeRate) return 1;
    if (roll <= oneBonusAttributeRate + twoBonusAttributeRate) return 2;
    if (roll <= oneBonusAttributeRate + twoBonusAttributeRate + threeBonusAttributeRate) return 3;
    return 0;
}

GearItem GearItemCreator::CreateRandomGearItemByTier(GearTier gearTier, int bonusAttributeCount) const {
    auto gear =
        std::make_shared<GearItemData>(ConfigAssetRegistry::ItemDatabase()->GetRandomGearItemIdByTier(gearTier));
    // Each draw is independent, so the same attribute can come up twice and is then kept as two
    // separate stats.
    for (int i = 0; i < bonusAttributeCount; ++i) gear->AddAttributeState(GetRandomAttributeStatByTier(gearTier));
    return gear;
}

GearItem GearItemCreator::CreateChestGear(GearTier gearTier) const {
    return CreateRandomGearItemByTier(gearTier, GetNumberOfBonusAttributeByTier(gearTier));
}

GearItem GearItemCreator::GetOneGearItemFromChest(bool isFreeChest) const {
    const auto& chests = *ConfigAssetRegistry::GearChestConfig();
    return CreateChestGear(isFreeChest ? chests.SelectGearTierFromFreeChest()
                                       : chests.SelectGearTierFromSpecialChestOne());
}

GearItems GearItemCreator::GetGearItemsFromSpecialChestMulti() const {
    GearItems gears;
    // The number of bonus stats is rolled anew for each piece, so pieces of one tier in the same
    // batch can differ.
    for (const GearTier tier : ConfigAssetRegistry::GearChestConfig()->SelectGearTierFromSpecialChestMulti())
        gears.push_back(CreateChestGear(tier));
    return gears;
}

GearItem GearItemCreator::CreateGearItemDataByAssetStruct(const AssetStruct& gearBaseStruct) const {
    return CreateRandomGearItemByTier(GearItemDatabase::GetGearTierById(gearBaseStruct.AssetId()), 0);
}

}  // namespace Data
}  // namespace XLQ
