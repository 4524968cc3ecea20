/*
 * Fills a loot row and works out the amount of its stack from the row's two values.
 * CalculateLootItemValue changes the row it is called on, while GetLootItemDataConfig scales a
 * copy and leaves the authored row as it was.
 */
#include "stage/loot/LootItemData.h"

#include "engine/content/Fields.h"

namespace XLQ::Gameplay {

void LootItemData::Describe(Engine::Fields& fields) {
    fields("assetStruct", assetStruct)("dropRate", dropRate)("baseValue", baseValue)("raiseValue", raiseValue)(
        "deltaValue", deltaValue)("generateNumber", generateNumber);
    fields.Check(generateNumber >= 0, "generateNumber", "cannot be negative");
}

void LootItemData::Init(const Data::AssetStruct& asset, float rate, int base, int raise, int delta) {
    assetStruct = asset.GetClone();
    dropRate = rate;
    baseValue = base;
    raiseValue = raise;
    deltaValue = delta;
}

// With baseValue 10 and raiseValue 3, multipliers 2 and 4 give 2 × 10 + 4 × 3 = 32. The stack's
// previous amount plays no part in the sum.
void LootItemData::CalculateLootItemValue(int baseMultiplier, int raiseMultiplier) {
    if (!assetStruct) return;
    // In whole numbers, as authored; a huge table stops at the end of the range rather than wrapping.
    assetStruct =
        assetStruct->WithValue(std::int64_t{baseMultiplier} * baseValue + std::int64_t{raiseMultiplier} * raiseValue);
}

LootItemData LootItemData::GetLootItemDataConfig(int baseMultiplier, int raiseMultiplier) const {
    LootItemData copy = *this;
    copy.CalculateLootItemValue(baseMultiplier, raiseMultiplier);
    return copy;
}

}  // namespace XLQ::Gameplay
