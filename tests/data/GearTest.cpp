/*
 * Checks the gear rules from id to chest: what an id encodes, how templates, experience and prices
 * are worked out, and how chests and bonus stats are drawn. The configs come from the registry,
 * and a test that needs its own numbers writes them before it first asks for that config. Random
 * results are judged by their shares over many draws, within a tolerance that leaves room for
 * normal scatter.
 */
#include <set>

#include "core/config/ConfigAssetRegistry.h"
#include "data/items/GearChestConfig.h"
#include "data/items/GearItemCreator.h"
#include "data/items/ItemDatabase.h"
#include "support/EngineTest.h"

namespace {

using namespace XLQ;
using namespace XLQ::Data;
using enum GearTier;

struct Gear : EngineTest {
    static const ItemDatabase& Items() { return *ConfigAssetRegistry::ItemDatabase(); }
    static const GearChestConfig& Chests() { return *ConfigAssetRegistry::GearChestConfig(); }

    static GearItem Piece(int id, int level) {
        auto gear = std::make_shared<GearItemData>(id);
        gear->level = level;
        return gear;
    }

    /// The share of each outcome in many draws, in percent.
    template <class Draw>
    static auto Shares(Draw draw) {
        // With 10,000 draws a share of 50 percent has a standard deviation of about 0.5 points, so
        // the tolerance of 2 that the tests use is about four deviations.
        constexpr int DRAWS = 10'000;
        std::map<decltype(draw()), double> shares;
        for (int i = 0; i < DRAWS; ++i) shares[draw()] += 100.0 / DRAWS;
        return shares;
    }
};

TEST_F(Gear, AnIdHoldsTierAndSlot) {
    // The thousands digit gives the tier and the hundreds digit the slot: 3412 is tier 3, Heroic,
    // and slot 4, Pants.
    EXPECT_EQ(GearItemDatabase::GetGearTierById(3412), Heroic);
    EXPECT_EQ(GearItemDatabase::GetGearTypeById(3412), GearType::Pants);
    EXPECT_EQ(GearItemDatabase::GetGearTypeById(2600), GearType::Ring);
    // There is no tier 6 and no slot 7, so these lookups report an error and fall back to Common
    // and Helmet.
    EXPECT_EQ(GearItemDatabase::GetGearTierById(6101), Common);
    ExpectError("There is no gear item with id: 6101");
    EXPECT_EQ(GearItemDatabase::GetGearTypeById(2705), GearType::Helmet);
    ExpectError("There is no gear item with id: 2705");
}

TEST_F(Gear, UnknownIdsFallBackToTheDefaultTemplates) {
    WriteContent("config/ItemDatabase", R"(
        gearItemDatabase: GearItemDatabase
        defaultTemplate: {itemId: 0, itemName: Parcel}
        itemTemplates: [{itemId: 1, itemName: Fang}, {itemId: 2, isDeprecated: true}, {itemId: 1, itemName: Twin}])");
    // Of two templates with the same id the first one is kept, and the later one is reported with
    // its place in the list.
    EXPECT_EQ(Items().GetItemTemplate(AssetType::Item, 1).ItemName(), "Fang");
    ExpectError("ItemTemplate exist id: 1 at index 2");
    EXPECT_EQ(Items().GetItemTemplate(AssetType::Asset, 1).ItemName(), "Parcel");
    ExpectError("Missing item database type: Asset Id: 1");
    EXPECT_EQ(Items().GetItemTemplate(AssetType::Gear, 2199).ItemName(), "Unknown Gear");
    ExpectError("Wrong item id");
    // Unlike GetItemTemplate, this lookup has no default for an id whose tier does not exist.
    EXPECT_THROW(Items().GetGearTemplateById(6101), std::out_of_range);

    EXPECT_FALSE(Items().IsDeprecatedItem(AssetType::Item, 1));
    EXPECT_TRUE(Items().IsDeprecatedItem(AssetType::Item, 2));
    // An id without a template counts as deprecated, just like one that carries the flag.
    EXPECT_TRUE(Items().IsDeprecatedItem(AssetType::Item, 3));
    EXPECT_TRUE(Items().IsDeprecatedItem(AssetType::Gear, 1));
}

TEST_F(Gear, ExpAndStatsGrowWithTierAndLevel) {
    // With tiers counted from 1 for Common to 5 for Legendary, the need fits tier * (2000 + 100 *
    // level): Epic 10 needs 4 * 3000 = 12,000. The yield fits tier * 2000 + (tier - 1) * 100 *
    // level: Epic 10 gives 8000 + 3000 = 11,000, while a Common piece gives 2000 at both levels.
    const struct {
        GearTier tier;
        int level, needs, gives;
    } cases[] = {
        {Common, 0, 2000, 2000},
        {Common, 15, 3500, 2000},
        {Epic, 10, 12'000, 11'000},
        {Legendary, 19, 19'500, 17'600},
    };
    for (const auto& [tier, level, needs, gives] : cases) {
        EXPECT_EQ(Items().GetGearMaxExpAtLevel(tier, level), needs);
        EXPECT_EQ(Items().GetGearFuseExp(tier, level), gives);
    }
    // Each level adds a tenth of the base value: 50 + 10 * 5 = 100.
    EXPECT_EQ(GearTemplate::GetGearBaseStatsAtLevel({{.value = 50}}, 10)[0].value, 100);
    EXPECT_EQ(GearTemplate::GetGearBaseStatsAtLevel({{.value = 50}}, 20)[0].value, 150);
}

TEST_F(Gear, PricesAddUpWithoutWrapping) {
    WriteContent("config/GearItemDatabase", R"(
        baseFusePrice: [Asset, 1, 100]
        baseSalePrice: [Asset, 2, 9]
        rareGears: [{itemId: 2101}])");
    EXPECT_EQ(Items().GetGearFusePriceRequire(Epic, Rare, 3), AssetStruct(AssetType::Asset, 1, 750));
    EXPECT_EQ(Items().GetGearFusePriceRequire(Epic, {Piece(2101, 3), Piece(2101, 3)}).Value(), 1500);
    // The sale prices fit 300 per tier plus 10 per level: Legendary 20 brings 1500 + 200 = 1700,
    // and the two Rare pieces below bring 630 + 600 = 1230.
    EXPECT_EQ(Items().GetGearSalePrice(Legendary, 20), AssetStruct(AssetType::Asset, 2, 1700));
    EXPECT_EQ(Items().GetListGearSalePrice({Piece(2101, 3), Piece(2101, 0)}).Value(), 1230);

    // One such piece sells for 600 + 2,000,000,000, which a 32-bit int still holds, but two do
    // not. The sum has to stop at Amounts::MAX instead of turning negative.
    const GearItems huge(2, Piece(2101, 200'000'000));
    EXPECT_EQ(Items().GetGearFusePriceRequire(Epic, huge).Value(), Amounts::MAX);
    EXPECT_EQ(Items().GetListGearSalePrice(huge).Value(), Amounts::MAX);
}

TEST_F(Gear, ChestsFollowTheirRatesAndGiveTheRestToTheFirstRow) {
    WriteContent("config/GearChestConfig", R"(
        freeChestTierRates: [{gearTier: Common, rate: 60}, {gearTier: Rare, rate: 30}, {gearTier: Heroic, rate: 10}]
        specialChestTierRates: [{gearTier: Heroic, rate: 20}, {gearTier: Legendary, rate: 30}])");
    const auto tierFrom = [](bool isFreeChest) {
        const auto gear = ConfigAssetRegistry::GearItemCreator()->GetOneGearItemFromChest(isFreeChest);
        return GearItemDatabase::GetGearTierById(gear->gearItemId);
    };
    auto free = Shares([&] { return tierFrom(true); });
    EXPECT_NEAR(free[Common], 60, 2);
    EXPECT_NEAR(free[Rare], 30, 2);
    EXPECT_NEAR(free[Heroic], 10, 2);
    // The special rates cover only 50 percent. A single draw gives the other 50 to the first row,
    // so Heroic comes to 20 + 50 = 70.
    EXPECT_NEAR(Shares([&] { return tierFrom(false); })[Heroic], 70, 2);
    // In a ten-draw the uncovered 50 percent becomes Rare instead. The Epic put into a poor draw
    // hardly shifts this share: a draw without Legendary has a chance of 0.7^10, about 3 percent,
    // and the Epic then lands on the first place one time in ten.
    EXPECT_NEAR(Shares([] { return Chests().SelectGearTierFromSpecialChestMulti()[0]; })[Rare], 50, 2);
}

TEST_F(Gear, APoorTenDrawGetsOneEpicAnywhereAndAGoodOneIsLeftAlone) {
    WriteContent("config/GearChestConfig",
                 "specialChestTierRates: [{gearTier: Heroic, rate: 90}, {gearTier: Legendary, rate: 10}]");
    // About 0.9^10 = 35 percent of the draws hold no Legendary, so some 170 of the 500 receive an
    // Epic. That is plenty to see it land on each of the ten places.
    std::set<std::ptrdiff_t> epicPlaces;
    for (int draw = 0; draw < 500; ++draw) {
        const auto tiers = Chests().SelectGearTierFromSpecialChestMulti();
        const bool isGood = std::ranges::count(tiers, Legendary) > 0;
        ASSERT_EQ(std::ranges::count(tiers, Epic), isGood ? 0 : 1);
        if (!isGood) epicPlaces.insert(std::ranges::find(tiers, Epic) - tiers.begin());
    }
    EXPECT_EQ(epicPlaces.size(), 10u);
    EXPECT_EQ(ConfigAssetRegistry::GearItemCreator()->GetGearItemsFromSpecialChestMulti().size(), 10u);
}

TEST_F(Gear, ChestsWithoutRatesStillOpen) {
    WriteContent("config/GearChestConfig", "{}");
    EXPECT_EQ(Chests().SelectGearTierFromFreeChest(), Common);
    ExpectError("There is no config for Free Chest");
    EXPECT_EQ(Chests().SelectGearTierFromSpecialChestOne(), Rare);
    // Without rates the result is fixed: nine Rare pieces with the Epic at the end, not at a
    // random place.
    EXPECT_EQ(Chests().SelectGearTierFromSpecialChestMulti(),
              (std::vector{Rare, Rare, Rare, Rare, Rare, Rare, Rare, Rare, Rare, Epic}));
}

TEST_F(Gear, BonusStatsFollowTheirRatesAndRecipes) {
    WriteContent("config/GearItemCreator", R"(
        oneBonusAttributeRate: 50
        twoBonusAttributeRate: 30
        threeBonusAttributeRate: 10
        epicGearItemCreatableStats:
          - {attributeType: Hp, rangeValue: [10, 20]}
          - {attributeType: Def, valueType: Percent, rangeValue: [0.25, 0.5]})");
    const auto& creator = *ConfigAssetRegistry::GearItemCreator();
    auto counts = Shares([&] { return creator.GetNumberOfBonusAttributeByTier(Epic); });
    // The three rates add up to 90, and the remaining 10 percent are pieces without a bonus.
    for (const auto& [count, share] : {std::pair{0, 10}, {1, 50}, {2, 30}, {3, 10}})
        EXPECT_NEAR(counts[count], share, 2);

    // Asking for 100 stats from two recipes forces repeats, so this one piece shows both the value
    // ranges and the even choice between recipes. The Hp recipe names no valueType and counts as
    // Specific.
    const auto gear = creator.CreateRandomGearItemByTier(Epic, 100);
    int flat = 0;
    for (const auto& [type, valueType, value] : gear->AttributeStats()) {
        flat += valueType == ValueType::Specific;
        EXPECT_TRUE(type == AttributeType::Hp ? value >= 10 && value <= 20 : value >= 0.25f && value <= 0.5f);
    }
    EXPECT_NEAR(flat, 50, 20);
}

}  // namespace
