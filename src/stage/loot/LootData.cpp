/*
 * Holds the weighted rows, copies them scaled, and rolls one of them.
 */
#include "stage/loot/LootData.h"

#include "engine/content/Fields.h"
#include "engine/platform/Random.h"

namespace XLQ::Gameplay {

void LootData::Describe(Engine::Fields& fields) {
    fields("lootItems", lootItems);
}

LootData LootData::GetLootDataConfig(int baseMultiplier, int raiseMultiplier) const {
    LootData scaled;
    for (const auto& row : lootItems)
        scaled.AddLootItemDataConfig(row.GetLootItemDataConfig(baseMultiplier, raiseMultiplier));
    return scaled;
}

LootItemData LootData::GetLootItemData() const {
    const float roll = Engine::Random::Range(0.0f, 100.0f);
    float sum = 0;
    for (const auto& row : lootItems) {
        // With weights 2, 50 and 48, a roll of 30 passes 2 and lands on the second row at 52.
        sum += row.DropRate();
        if (roll <= sum) return row;
    }
    // Its missing stack sends `LootController` on to the gear roll.
    return {};
}

}  // namespace XLQ::Gameplay
