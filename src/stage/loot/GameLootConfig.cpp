#include "stage/loot/GameLootConfig.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/content/Fields.h"

namespace XLQ::Gameplay {
namespace {

/// One row of the tower's table: its stack, its weight and where its amount comes from.
struct TowerRow {
    AssetType type;
    int id;
    float rate;
    int amount;
};

}  // namespace

void GameLootConfig::Describe(Engine::Fields& fields) {
    fields("defaultLootData", defaultLootData)("storyLootData", storyLootData)("gearLootConfig", gearLootConfig);
}

LootData GameLootConfig::GetStoryLootData(int chapter, int stage) const {
    if (stage < 1 || stage > static_cast<int>(storyLootData.size())) return defaultLootData;
    return storyLootData[stage - 1].GetLootDataConfig(chapter, stage);
}

LootData GameLootConfig::GetTowerLootConfig(int towerLevel) {
    // Truncating division: a negative floor has a negative last digit, and no rows.
    const int tens = towerLevel / 10, digit = towerLevel - 10 * tens;
    const int gems = std::clamp(tens + 1, 1, 5);
    const int gold = std::clamp(10 * tens + 10, 10, 100);
    const int items = std::clamp(tens + 1, 1, 3);

    LootData table;
    const auto add = [&](std::initializer_list<TowerRow> rows) {
        for (const auto& [type, id, rate, amount] : rows) {
            LootItemData row;
            // The stack's own amount is a placeholder: a drop carries the base value.
            row.Init({type, id, -1}, rate, amount, 0, 0);
            table.AddLootItemDataConfig(row);
        }
    };
    using enum AssetType;
    switch (digit) {
        case 1:
        case 3:
        case 6:
        case 8:
            add({{Asset, ResourceConfig::GEM_ID, 2, gems},
                 {Asset, ResourceConfig::GOLD_ID, 50, gold},
                 {Item, 1, 12, items},
                 {Item, 2, 12, items},
                 {Item, 3, 12, items},
                 {Item, 10, 12, items}});
            break;
        case 2:
        case 4:
        case 7:
        case 9:
            add({{Asset, ResourceConfig::GEM_ID, 2, gems},
                 {Asset, ResourceConfig::GOLD_ID, 50, gold},
                 {Item, 4, 12, items},
                 {Item, 5, 12, items},
                 {Item, 6, 12, items},
                 {Item, 11, 12, items}});
            break;
        case 0:
        case 5:
            // The boss and mini-boss floors.
            add({{Asset, ResourceConfig::GEM_ID, 10, gems},
                 {Asset, ResourceConfig::GOLD_ID, 40, gold},
                 {Item, 7, 25, items},
                 {Item, 9, 25, items}});
            break;
        default:
            break;
    }
    return table;
}

}  // namespace XLQ::Gameplay
