/*
 * Checks the loot tables by themselves, with no stage running: which rows a floor, chapter or
 * stage yields, and how often a roll picks each of them. Tower tables are asked for by floor
 * number, while story and gear tables come from the loot configuration, either written by the test
 * or the game's own. Rolls are random, so their results are tallied and compared with the expected
 * share within a margin. A roll may also land on no row, which shows as a row without an asset or
 * as gear with a value of zero.
 */
#include <map>

#include "app/ComponentTable.h"
#include "core/config/ConfigAssetRegistry.h"
#include "data/items/ItemDatabase.h"
#include "stage/loot/GameLootConfig.h"
#include "support/EngineTest.h"

using XLQ::Data::AssetStruct;
using XLQ::Gameplay::GameLootConfig;
using XLQ::Gameplay::GearLootConfig;
using XLQ::Gameplay::LootData;
using XLQ::Gameplay::LootItemData;

namespace {

class LootTables : public EngineTest {
protected:
    LootTables() : EngineTest(App::ComponentTable()) {}

    static LootItemData Row(AssetStruct asset, float rate, int base, int raise = 0) {
        LootItemData row;
        row.Init(asset, rate, base, raise, 0);
        return row;
    }

    /// How often each asset id comes out of `rolls` rolls; -1 counts the empty row.
    static std::map<int, int> Tally(const LootData& table, int rolls) {
        // Counts by id alone and ignores the asset type, so a tallied table needs distinct ids for
        // its rows to be told apart. The asset is tested for null first, since the empty row has
        // none.
        std::map<int, int> counts;
        for (int i = 0; i < rolls; ++i) {
            const auto row = table.GetLootItemData();
            ++counts[row.AssetStruct() ? row.AssetStruct()->AssetId() : -1];
        }
        return counts;
    }
};

// Last digits 0 and 5 give the short table, and the other floors listed give six rows whose items
// change between the low and the high digits. The amounts agree with a step of floor / 10 + 1 that
// is capped per row: floor 47 gives step 5, so 50 gold, 5 of asset 2, but 3 of each item. Floor
// 100 gives step 11, yet gold stops at 100. A negative floor has no rows.
TEST_F(LootTables, TheTowerTableFollowsTheFloorsLastDigitAndGrowsEveryTenFloors) {
    using enum AssetType;
    struct Expected {
        AssetType type;
        int id;
        float rate;
        int amount;
    };
    const struct {
        int floor;
        std::vector<Expected> rows;
    } cases[] = {
        {1,
         {{Asset, 2, 2, 1},
          {Asset, 1, 50, 10},
          {Item, 1, 12, 1},
          {Item, 2, 12, 1},
          {Item, 3, 12, 1},
          {Item, 10, 12, 1}}},
        {9,
         {{Asset, 2, 2, 1},
          {Asset, 1, 50, 10},
          {Item, 4, 12, 1},
          {Item, 5, 12, 1},
          {Item, 6, 12, 1},
          {Item, 11, 12, 1}}},
        {10, {{Asset, 2, 10, 2}, {Asset, 1, 40, 20}, {Item, 7, 25, 2}, {Item, 9, 25, 2}}},
        {0, {{Asset, 2, 10, 1}, {Asset, 1, 40, 10}, {Item, 7, 25, 1}, {Item, 9, 25, 1}}},
        {25, {{Asset, 2, 10, 3}, {Asset, 1, 40, 30}, {Item, 7, 25, 3}, {Item, 9, 25, 3}}},
        {47,
         {{Asset, 2, 2, 5},
          {Asset, 1, 50, 50},
          {Item, 4, 12, 3},
          {Item, 5, 12, 3},
          {Item, 6, 12, 3},
          {Item, 11, 12, 3}}},
        {100, {{Asset, 2, 10, 5}, {Asset, 1, 40, 100}, {Item, 7, 25, 3}, {Item, 9, 25, 3}}},
        {-3, {}},
    };
    for (const auto& [floor, expected] : cases) {
        const auto rows = GameLootConfig::GetTowerLootConfig(floor).LootItems();
        // Stops the test on a mismatch, because the loop below indexes both lists with the same
        // counter.
        ASSERT_EQ(rows.size(), expected.size()) << "floor " << floor;
        float sum = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto& asset = *rows[i].AssetStruct();
            EXPECT_EQ(asset.AssetType(), expected[i].type) << "floor " << floor << " row " << i;
            EXPECT_EQ(asset.AssetId(), expected[i].id) << "floor " << floor << " row " << i;
            EXPECT_EQ(asset.Value(), -1) << "the amount lives in the base value";
            EXPECT_EQ(rows[i].DropRate(), expected[i].rate) << "floor " << floor << " row " << i;
            EXPECT_EQ(rows[i].BaseValue(), expected[i].amount) << "floor " << floor << " row " << i;
            EXPECT_EQ(rows[i].GenerateNumber(), 0);
            sum += rows[i].DropRate();
        }
        if (!rows.empty()) {
            // The rates are small whole numbers, which a float adds without rounding, so exact
            // equality is sound here.
            EXPECT_EQ(sum, 100) << "floor " << floor << ": a tower roll always lands on a row";
        }
    }
    EXPECT_EQ(Tally(GameLootConfig::GetTowerLootConfig(-3), 50), (std::map<int, int>{{-1, 50}}));
}

// The weights 0, 20 and 50 are shares of 100, not of their sum of 70. Over 4000 rolls that makes
// 0, 800 and 2000 picks, with the remaining 1200 on no row. The margins are more than four
// standard deviations wide, so chance alone will hardly fail the test.
TEST_F(LootTables, ARollPicksRowsByTheirWeightAndFallsThroughPastTheirSum) {
    LootData table;
    table.AddLootItemDataConfig(Row({AssetType::Asset, 1, 0}, 0, 5));
    table.AddLootItemDataConfig(Row({AssetType::Item, 3, 0}, 20, 1));
    table.AddLootItemDataConfig(Row({AssetType::Item, 4, 0}, 50, 1));
    const auto counts = Tally(table, 4000);
    // Uses count because at would throw for an id that never came up.
    EXPECT_EQ(counts.count(1), 0u) << "a row without weight is never picked";
    EXPECT_NEAR(counts.at(3), 800, 120);
    EXPECT_NEAR(counts.at(4), 2000, 150);
    EXPECT_NEAR(counts.at(-1), 1200, 130) << "30 % land on no row";

    const auto empty = LootData().GetLootItemData();
    EXPECT_FALSE(empty.AssetStruct());
    EXPECT_EQ(empty.BaseValue(), 0);
    EXPECT_EQ(empty.DropRate(), 0);
}

// Stages are numbered from 1, so stage 2 reads the second table. The scaled amount is chapter *
// baseValue + stage * raiseValue and replaces the asset's authored value: for chapter 3, stage 2
// the first row gives 3 * 10 + 2 * 4 = 38, and the second, without a raise, 3 * 1 = 3.
TEST_F(LootTables, AStoryTableIsChosenByStageAndScaledByChapterAndStage) {
    WriteContent("config/GameLootConfig", R"(
defaultLootData: {lootItems: [{assetStruct: [Asset, 1, 7], dropRate: 100, baseValue: 3}]}
storyLootData:
  - {lootItems: [{assetStruct: [Asset, 1, 0], dropRate: 60, baseValue: 5, raiseValue: 2}]}
  - {lootItems: [{assetStruct: [Asset, 1, 0], dropRate: 60, baseValue: 10, raiseValue: 4, generateNumber: 2},
                 {assetStruct: [Item, 9, 0], dropRate: 30, baseValue: 1}]}
)");
    const auto& config = *ConfigAssetRegistry::GameLootConfig();
    const auto second = config.GetStoryLootData(3, 2).LootItems();
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(*second[0].AssetStruct(), AssetStruct(AssetType::Asset, 1, 3 * 10 + 2 * 4));
    EXPECT_EQ(second[0].BaseValue(), 10) << "the other fields are copied";
    EXPECT_EQ(second[0].DropRate(), 60);
    EXPECT_EQ(second[0].GenerateNumber(), 2);
    EXPECT_EQ(*second[1].AssetStruct(), AssetStruct(AssetType::Item, 9, 3));

    // One stage below the first, a negative one and one past the last table all lead to the
    // default. Its authored value of 7 stays; scaling would have turned it into 1 * 3 = 3.
    for (const int stage : {0, -1, 3}) {
        const auto rows = config.GetStoryLootData(1, stage).LootItems();
        ASSERT_EQ(rows.size(), 1u) << "stage " << stage;
        EXPECT_EQ(*rows[0].AssetStruct(), AssetStruct(AssetType::Asset, 1, 7)) << "the default table, unscaled";
    }
    // Asks for the same stage in another chapter: 1 * 10 + 2 * 4 = 18, with no trace of the 38
    // computed earlier.
    EXPECT_EQ(*config.GetStoryLootData(1, 2).LootItems()[0].AssetStruct(), AssetStruct(AssetType::Asset, 1, 18))
        << "the stored table is left as it was";
}

// The two rates cover 50 of 100, so of 2000 rolls about 600 give Common, 400 Epic and 1000
// nothing. The tier is read from the thousands of the gear id, 1 for Common and 4 for Epic.
TEST_F(LootTables, AGearRollGivesOnePieceOfTheTierItLandsOnOrNone) {
    WriteContent("config/GameLootConfig", R"(
gearLootConfig: {gearLootConfig: [{gearTier: Common, dropRate: 30}, {gearTier: Epic, dropRate: 20}]}
)");
    const auto& gear = ConfigAssetRegistry::GameLootConfig()->GearLootConfig();
    std::map<int, int> byTier;
    for (int i = 0; i < 2000; ++i) {
        const auto drop = gear.GetGearItemFromData();
        EXPECT_EQ(drop.AssetType(), AssetType::Gear);
        // A value of zero marks a roll that found no tier. Such a result still has the gear type,
        // so callers have to look at the value and not the type.
        if (drop.Value() == 0) {
            EXPECT_EQ(drop.AssetId(), 0);
            ++byTier[0];
            continue;
        }
        EXPECT_EQ(drop.Value(), 1);
        ++byTier[drop.AssetId() / 1000];
    }
    EXPECT_NEAR(byTier[1], 600, 90);
    EXPECT_NEAR(byTier[4], 400, 80);
    EXPECT_NEAR(byTier[0], 1000, 110) << "half land on no tier";
    // A configuration without rows gives the same empty result as a roll that misses.
    EXPECT_EQ(GearLootConfig().GetGearItemFromData(), AssetStruct(AssetType::Gear, 0, 0));
}

// Reads the game's own configuration, as nothing is written over it here. Stage tables may sum to
// less than 100, because the rest of the range falls through to gear; the gear rates must fill the
// full 100, since nothing comes after them.
TEST_F(LootTables, TheGameTablesSumToAtMostAHundredAndNameWhatTheCatalogueHolds) {
    const auto& config = *ConfigAssetRegistry::GameLootConfig();
    for (int stage = 0; stage <= 13; ++stage) {
        float sum = 0;
        // Held in a named variable so that the rows stay alive for the whole loop; a temporary
        // table could be gone before the first row is read.
        const LootData table = config.GetStoryLootData(1, stage);
        for (const auto& row : table.LootItems()) {
            sum += row.DropRate();
            EXPECT_GT(row.BaseValue(), 0) << "stage " << stage;
            EXPECT_FALSE(ConfigAssetRegistry::ItemDatabase()->IsDeprecatedItem(row.AssetStruct()->AssetType(),
                                                                               row.AssetStruct()->AssetId()))
                << "stage " << stage;
        }
        EXPECT_LE(sum, 100) << "stage " << stage;
    }
    float gear = 0;
    for (const auto& row : config.GearLootConfig().Rows()) gear += row.dropRate;
    EXPECT_EQ(gear, 100) << "a roll that falls through to gear finds a tier";
}

}  // namespace
