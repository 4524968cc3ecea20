/*
 * Checks the player's stock: counters for currencies and items, and the inventory of single gear
 * pieces. Each test starts from a small known grant, changes the stock through the manager and
 * looks at the counts, the events sent or what a restart brings back. Counters are added up by
 * type and id, while gear is held piece by piece and told apart by identity.
 */
#include "core/events/AccountEvents.h"
#include "core/events/EventDispatcher.h"
#include "core/events/NotifyEvents.h"
#include "data/DataManager.h"
#include "data/items/GearItemDatabase.h"
#include "data/resources/AssetEvents.h"
#include "data/resources/PlayerResourceManager.h"
#include "support/EngineTest.h"

namespace {

using namespace XLQ;
using namespace XLQ::Data;
using GameEvent::EventDispatcher;

AssetStruct Gold(int amount) {
    return {AssetType::Asset, ResourceConfig::GOLD_ID, amount};
}

// Makes a new piece on each call, so two hats share an id but are never the same piece.
GearItem Hat() {
    return std::make_shared<GearItemData>(1101);
}

/// A player who starts with 100 gold and 2 of item 1.
struct PlayerStock : EngineTest {
    PlayerStock() { WriteContent("config/GameConfig", "initResources: [[Asset, 1, 100], [Item, 1, 2]]"); }

    static PlayerResourceManager& Stock() { return DataManager::Instance().PlayerResourceManager(); }
    static int OwnedGold() { return Stock().GetAsset(AssetType::Asset, ResourceConfig::GOLD_ID); }
};

TEST_F(PlayerStock, GainsAlwaysAddAndSpendingAlwaysTakesWithoutWrapping) {
    // The sign of the amount is ignored: gaining -5 adds 5 and spending -5 takes 5. Results stay
    // between 0 and Amounts::MAX. Amounts::MIN is the hard case, since an int cannot hold its
    // positive counterpart, and it must still count as a huge amount.
    const struct {
        int owned, amount, afterGain, afterSpending;
    } cases[] = {
        {100, 30, 130, 70},
        {100, -5, 105, 95},
        {100, 150, 250, 0},
        {100, 0, 100, 100},
        {Amounts::MAX - 1, 10, Amounts::MAX, Amounts::MAX - 11},
        {100, Amounts::MIN, Amounts::MAX, 0},
    };
    for (const auto& [owned, amount, afterGain, afterSpending] : cases) {
        Stock().SetAssetToValue(Gold(owned));
        Stock().GainAsset(Gold(amount), false, false);
        EXPECT_EQ(OwnedGold(), afterGain) << owned << " + " << amount;
        Stock().SetAssetToValue(Gold(owned));
        Stock().ConsumeAsset(Gold(amount));
        EXPECT_EQ(OwnedGold(), afterSpending) << owned << " - " << amount;
    }
    EXPECT_EQ(Stock().GetAsset(AssetType::Item, 1), 2) << "Item 1 is not currency 1";
}

TEST_F(PlayerStock, ListsOnlyWhatIsOwnedUnlessItWasSet) {
    // This is a reference, so the checks below see each later change without asking again.
    const auto& items = Stock().GetPlayerResourceByType(AssetType::Item);
    Stock().GainAsset({AssetType::Item, 5, 0}, true, true);
    Stock().ConsumeAsset({AssetType::Item, 1, 2});
    EXPECT_TRUE(items.empty());
    // Gaining nothing adds no entry and spending the last one removes it, but setting a count to 0
    // keeps an entry with the value 0.
    Stock().SetAssetToValue({AssetType::Item, 3, 0});
    EXPECT_EQ(items, (PlayerResource::Counters{{3, 0}}));
    EXPECT_THROW(Stock().GetAsset(AssetType::Gear, 1101), std::out_of_range);
}

TEST_F(PlayerStock, AnnouncesChangesAndShortages) {
    std::string heard;
    auto& bus = EventDispatcher::Instance();
    bus.AddListener<AssetChangedEvent>(this,
                                       [&](const auto& event) { heard += fmt::format("changed{} ", event.AssetId()); });
    bus.AddListener<AssetInvaidWarning>(this,
                                        [&](const auto& event) { heard += fmt::format("short{} ", event.AssetId()); });
    bus.AddListener<Notification::UpdateDotNotifyEvent>(this, [&](const auto&) { heard += "dots "; });
    // Returns what was heard since the last call and empties the log, so each check sees only its
    // own events in the order they were sent.
    const auto take = [&] { return std::exchange(heard, ""); };

    EXPECT_TRUE(Stock().IsAssetAvailable(Gold(100), true));
    // Needing 0 of an item that was never owned is not a shortage.
    EXPECT_TRUE(Stock().IsAssetAvailable({AssetType::Item, 9, 0}, true));
    // A shortage is announced only when the second argument asks for it, so this check leaves no
    // trace and only item 9 is heard.
    EXPECT_FALSE(Stock().IsAssetAvailable(Gold(101), false));
    EXPECT_FALSE(Stock().IsAssetAvailable({AssetType::Item, 9, 1}, true));
    EXPECT_EQ(take(), "short9 ");
    Stock().ConsumeAsset(Gold(1));
    EXPECT_EQ(take(), "changed1 dots ");
    Stock().GainAsset(Gold(1), true, false);
    EXPECT_EQ(take(), "");
    Stock().GainAssets({Gold(1), {AssetType::Item, 7, 1}}, false, true);
    // Each asset sends its own pair of events, and the whole list adds one more dot update at the
    // end.
    EXPECT_EQ(take(), "changed1 dots changed7 dots dots ");
    Stock().SetAssetToValue(Gold(1));
    EXPECT_EQ(take(), "changed1 ");
}

TEST_F(PlayerStock, KeepsWhatWasSavedAndGrantsTheStartOnlyOnce) {
    const AttributeStat bonus{AttributeType::CritDmg, ValueType::Percent, 0.0375f};
    const auto hat = Hat();
    hat->AddAttributeState(bonus);
    Stock().GainGearItem(hat);
    Stock().ChangeGearLevelData(hat, 4, 250);
    Stock().ExpandGearInventoryLevel();
    Stock().GainAssets({Gold(5)}, false, false);
    // This gain is not saved, unlike the list before it. The restart therefore finds 100 + 5 = 105
    // gold, and the starting 100 is not granted a second time.
    Stock().GainAsset(Gold(1000), false, false);

    Restart();
    EXPECT_EQ(OwnedGold(), 105);
    // One expansion leads from inventory level 1 with 24 slots to level 2 with 36.
    EXPECT_EQ(Stock().GetCurrentGearInventoryWeight(), 36);
    ASSERT_EQ(Stock().GetCurrentGearItemCount(), 1);
    const GearItemData& kept = *Stock().GetPlayerGearItems()[0];
    EXPECT_EQ(std::tuple(kept.gearItemId, kept.level, kept.exp), std::tuple(1101, 4, 250));
    EXPECT_EQ(kept.AttributeStats(), std::vector{bonus});
}

TEST_F(PlayerStock, SigningOutGivesTheStockOfAFirstStart) {
    Stock().GainAssets({Gold(900), {AssetType::Gear, 1101, 1}}, false, false);
    EventDispatcher::Instance().Dispatch(Events::SignOutEvent{});
    EXPECT_EQ(OwnedGold(), 100);
    EXPECT_EQ(Stock().GetCurrentGearItemCount(), 0);
    // Spending one coin after the reset and restarting tells a stored stock from a fresh grant: 99
    // means the reset stock was saved, while 100 would mean the start was granted again.
    Stock().ConsumeAsset(Gold(1));
    Restart();
    EXPECT_EQ(OwnedGold(), 99);
}

TEST_F(PlayerStock, AGearRewardIsOnePlainPieceOfItsTier) {
    // The amount of 3 still yields one piece, and spending the same asset does not take gear out
    // of the inventory.
    Stock().GainAsset({AssetType::Gear, 3101, 3}, true, true);
    Stock().ConsumeAsset({AssetType::Gear, 3101, 1});
    ASSERT_EQ(Stock().GetCurrentGearItemCount(), 1);
    const GearItemData& gear = *Stock().GetPlayerGearItems()[0];
    EXPECT_EQ(GearItemDatabase::GetGearTierById(gear.gearItemId), GearTier::Heroic);
    EXPECT_TRUE(gear.AttributeStats().empty());
}

TEST_F(PlayerStock, AFullInventoryNeverDropsGear) {
    // Fills 23 of the 24 slots a new player has, so that exactly one is left.
    for (int count = 0; count < 23; ++count) Stock().GainGearItem(Hat());
    EXPECT_TRUE(Stock().IsInventoryAvailableSlots(1));
    Stock().GainGearItem(Hat());
    EXPECT_FALSE(Stock().IsInventoryAvailableSlots(1));

    // Capacity only answers the question of free slots. Gains beyond it are kept and saved: 24 + 3
    // + 1 = 28.
    Stock().GainGearItems({Hat(), Hat(), Hat()});
    Stock().GainAsset({AssetType::Gear, 2101, 1}, true, true);
    Restart();
    EXPECT_EQ(Stock().GetCurrentGearItemCount(), 28);
}

TEST_F(PlayerStock, GearIsFoundByIdentity) {
    // All hats look alike, so only comparing the pieces themselves can tell that the stranger is
    // not in the inventory. A refused change must also leave the stranger's own level as it was.
    const auto first = Hat(), second = Hat(), stranger = Hat();
    Stock().GainGearItems({first, second, Hat()});
    Stock().RemoveGearFromInventory(stranger);
    ExpectError("Inventory doesn't contain the gear");
    Stock().ChangeGearLevelData(stranger, 5, 0);
    ExpectError("Inventory doesn't contain the gear");
    EXPECT_EQ(stranger->level, 0);

    Stock().RemoveGearFromInventory(second);
    EXPECT_EQ(Stock().GetPlayerGearItems().front(), first);
    // The pieces to remove come straight from the inventory that is being emptied, and none may be
    // skipped as it shrinks.
    Stock().RemoveGearsFromInventory(Stock().GetPlayerGearItems());
    EXPECT_EQ(Stock().GetCurrentGearItemCount(), 0);
}

TEST(GearInventory, CapacityGrowsWithItsLevel) {
    // Slots are 12 + 12 * level, so level 10 has 132. Level 0 counts as level 1, and the top level
    // stops at the maximum instead of wrapping.
    const struct { int level, slots; } cases[] = {{0, 24}, {1, 24}, {2, 36}, {10, 132}, {Amounts::MAX, Amounts::MAX}};
    for (const auto& [level, slots] : cases)
        EXPECT_EQ(GearItemDatabase::GetSlotCountByInventoryLevel(level), slots) << "level " << level;
}

}  // namespace
