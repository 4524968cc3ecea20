#pragma once

#include <vector>

#include "stage/loot/LootItemData.h"

namespace XLQ::Gameplay {

/// A weighted loot table: rows in order, each with its weight in percent.
class LootData {
public:
    void Describe(Engine::Fields& fields);

    const std::vector<LootItemData>& LootItems() const { return lootItems; }
    void AddLootItemDataConfig(const LootItemData& item) { lootItems.push_back(item); }

    /// A new table of every row scaled by `LootItemData::GetLootItemDataConfig`, in order.
    LootData GetLootDataConfig(int baseMultiplier, int raiseMultiplier) const;

    /// One roll from 0 to 100 inclusive: the first row whose running sum of weights reaches it, or the empty row
    /// when none does (an empty table, or weights that sum to less than the roll). Draws from the game's random.
    LootItemData GetLootItemData() const;

private:
    std::vector<LootItemData> lootItems;
};

}  // namespace XLQ::Gameplay
