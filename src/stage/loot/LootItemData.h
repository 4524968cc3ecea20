#pragma once

#include <optional>

#include "data/resources/AssetStruct.h"

namespace Engine {
class Fields;
}

namespace XLQ::Gameplay {

/// One row of a loot table, or one row of what a unit drops by itself. A value: every read from a list is a copy.
///
/// A table drop carries `baseValue` as its amount; a unit's own list spawns `generateNumber` pickups of the row's
/// stack as authored. A row without a stack is the empty row that a roll gives when it lands on nothing.
class LootItemData {
public:
    void Describe(Engine::Fields& fields);

    /// Keeps `generateNumber` as it was.
    void Init(const Data::AssetStruct& asset, float rate, int base, int raise, int delta);

    const std::optional<Data::AssetStruct>& AssetStruct() const { return assetStruct; }
    float DropRate() const { return dropRate; }
    int BaseValue() const { return baseValue; }
    int RaiseValue() const { return raiseValue; }
    int GenerateNumber() const { return generateNumber; }

    /// The stack's amount becomes base × `baseValue` + raise × `raiseValue`; a row without a stack stays empty.
    void CalculateLootItemValue(int baseMultiplier, int raiseMultiplier);
    /// A copy of the row with its amount scaled as above.
    LootItemData GetLootItemDataConfig(int baseMultiplier, int raiseMultiplier) const;

private:
    std::optional<Data::AssetStruct> assetStruct;
    float dropRate = 0;  ///< Weight in percent; a table's rows are meant to sum to 100.
    int baseValue = 0;
    int raiseValue = 0;
    int deltaValue = 0;  ///< Authored beside the others; nothing in the game reads it.
    int generateNumber = 0;
};

}  // namespace XLQ::Gameplay
