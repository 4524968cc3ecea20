/*
 * Drives the item market and the currency exchange from the menu, and checks the player's stock,
 * the shop's record and the labels together. A purchase runs in two steps: the panel first decides
 * whether to ask at all, and the answer, caught in `accept`, then decides again before anything is
 * paid. Tests use this gap to answer twice or to fill the bag in between. Time-bound parts are
 * reached by moving the clock and then running just over a second so that the panel's own tick
 * sees it.
 */
#include <gmock/gmock.h>

#include <functional>

#include "MenuFixture.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/events/EventDispatcher.h"
#include "core/input/ApplicationHandler.h"
#include "core/util/TimeHelper.h"
#include "data/items/GearItemCreator.h"
#include "data/resources/AssetEvents.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/shop/ShopItemConfig.h"
#include "data/shop/ShopItemDataManager.h"
#include "engine/platform/Clock.h"
#include "menu/common/GearBagRoom.h"
#include "menu/shop/ItemShopSlotView.h"
#include "menu/shop/ShopItemPanel.h"
#include "menu/shop/ShopPanel.h"
#include "menu/shop/ShopSlotItem.h"
#include "online/AdsManager.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/AdView.h"

using namespace Engine;
using XLQ::Data::AssetStruct;
using XLQ::Entry::MainMenuController;
using XLQ::Entry::Shop::ShopItemPanel;
using XLQ::Entry::Shop::ShopPanel;
using XLQ::Entry::Shop::ShopSlotItem;

namespace {

// GEM is an asset id, whereas SMITHY_SLOT is a slot index in the market, the one that is redrawn
// until it offers gear.
constexpr int GOLD = 1, GEM = 2, SMITHY_SLOT = 4;

class Market : public MenuTest {
protected:
    Market() {
        // Ads are set up before the menu opens, as the market's free slot is paid for with a
        // video.
        StartQuickAds();
        ScreenCover::onShowConfirm.Add(
            this, [this](const std::string&, const std::string&, const auto& yes, const auto&) { accept = yes; });
        OpenMenu();
    }

    static XLQ::Data::PlayerResourceManager& Stock() { return Data().PlayerResourceManager(); }
    static XLQ::Data::ShopItemDataManager& Record() { return Data().ShopItemDataManager(); }
    // Looks at the kind and id alone; the amount inside the stack is ignored, so an offer or a
    // price can be passed as it is.
    static int Owned(const AssetStruct& stack) { return Stock().GetAsset(stack.AssetType(), stack.AssetId()); }
    static int Gears() { return Stock().GetCurrentGearItemCount(); }
    static void Set(const AssetStruct& stack, int amount) { Stock().SetAssetToValue(stack.WithValue(amount)); }

    ShopItemPanel& OpenMarket() {
        MainMenu().OpenShopItemPanel();
        Step();
        return MainMenu().LoadPanel<ShopItemPanel>(MainMenuController::SHOP_ITEM_PANEL);
    }
    /// Draws the shop again until the slot offers what `wanted` says; the draws are free of charge here.
    static void DrawUntil(ShopItemPanel& panel, int slot, const std::function<bool(const AssetStruct&)>& wanted) {
        // Draws are random, so the search is capped at 500 and the assertion below reports a slot
        // that still does not match. The record is called directly, past the panel and its price.
        for (int draw = 0; draw < 500 && !wanted(Record().GetItemShopEntityBySlotIndex(slot).itemValue); ++draw)
            Record().RefreshShopByPurchase();
        ASSERT_TRUE(wanted(Record().GetItemShopEntityBySlotIndex(slot).itemValue));
        // The record changed behind the panel's back, so the panel has to read its slots again.
        panel.OnActive();
    }
    /// Leaves exactly `free` empty places in the gear bag.
    static void FillBag(int free) {
        // With 50 places, 10 pieces held and `free` 2, this adds 38. A bag that is already past
        // that mark gives a negative number, and the loop adds nothing.
        const int fill = Stock().GetCurrentGearInventoryWeight() - Gears() - free;
        XLQ::Data::GearItems gears;
        for (int i = 0; i < fill; ++i)
            gears.push_back(ConfigAssetRegistry::GearItemCreator()->GetOneGearItemFromChest(true));
        Stock().GainGearItems(gears);
    }
    void Accept() {
        ASSERT_TRUE(accept) << "nothing was asked";
        // Emptied before the call, so a question raised by the answer is kept and an old answer
        // cannot be used twice.
        const auto yes = std::exchange(accept, nullptr);
        yes();
    }

    std::function<void()> accept;
};

TEST_F(Market, ASlotIsRefusedWithoutItsPriceAndSoldOnceWithIt) {
    auto& panel = OpenMarket();
    // This is a copy, so the price and goods can still be compared after the sale has changed the
    // record.
    const auto entity = Record().GetItemShopEntityBySlotIndex(1);
    Set(entity.itemCost, entity.itemCost.Value() - 1);
    const int had = Owned(entity.itemValue);

    panel.BuyItem(1);
    EXPECT_EQ(notices, std::vector<std::string>{"PURCHASE FAILED"});
    EXPECT_FALSE(accept) << "no question is asked without the price";
    EXPECT_EQ(Owned(entity.itemValue), had);

    // Seven more than the price: a single payment leaves exactly 7, which the check below looks
    // for.
    Set(entity.itemCost, entity.itemCost.Value() + 7);
    panel.BuyItem(1);
    // A second tap before the answer asks again; both answers together still buy once.
    const auto first = accept;
    panel.BuyItem(1);
    first();
    Accept();
    EXPECT_EQ(Owned(entity.itemCost), 7);
    EXPECT_EQ(Owned(entity.itemValue), had + entity.itemValue.Value());
    EXPECT_TRUE(Record().IsSoldSlotIndex(1));
    EXPECT_FALSE(panel.Slots()[1]->IsBuyable());
    EXPECT_EQ(notices.back(), "");

    // The sale is in the file: the next start of the shop finds the slot sold.
    const auto saved =
        XLQ::Data::DataManager::LoadData<XLQ::Data::ShopItemData>(XLQ::Data::ShopItemDataManager::SHOP_ITEM_DATA_FILE);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->itemShopStatusDictionary.at(1).isSold);
}

TEST_F(Market, GearThatWouldNotFitIsRefusedBeforeAnyPriceIsTaken) {
    auto& panel = OpenMarket();
    DrawUntil(panel, SMITHY_SLOT, [](const AssetStruct& offer) { return offer.AssetType() == AssetType::Gear; });
    const auto cost = Record().GetItemShopEntityBySlotIndex(SMITHY_SLOT).itemCost;
    // The purse holds the exact price, so the refusals below can come from the bag alone.
    Set(cost, cost.Value());

    // Zero stands for a bag exactly full. The negative value serves as a sign only: the bag is
    // filled and then given one piece more, so it ends one over its capacity, not three.
    for (const int free : {0, -3}) {
        SCOPED_TRACE(free);
        notices.clear();
        FillBag(free < 0 ? 0 : free);
        if (free < 0) Stock().GainGearItem(ConfigAssetRegistry::GearItemCreator()->GetOneGearItemFromChest(true));
        const int gears = Gears();
        panel.BuyItem(SMITHY_SLOT);
        EXPECT_EQ(notices, std::vector<std::string>{std::string(XLQ::Entry::Common::GEAR_BAG_FULL_TITLE)});
        EXPECT_FALSE(accept);
        EXPECT_EQ(Gears(), gears);
        EXPECT_EQ(Owned(cost), cost.Value());
        EXPECT_FALSE(Record().IsSoldSlotIndex(SMITHY_SLOT));
    }

    // With one place made, it is bought; a bag that filled while the question was open refuses at the answer.
    Stock().RemoveGearFromInventory(Stock().GetPlayerGearItems().back());
    // Two pieces must go: the first takes the bag from one over to exactly full, the second opens
    // one place.
    Stock().RemoveGearFromInventory(Stock().GetPlayerGearItems().back());
    panel.BuyItem(SMITHY_SLOT);
    // The place is taken while the question is open. The answer must check the room again and
    // leave the price untouched.
    Stock().GainGearItem(ConfigAssetRegistry::GearItemCreator()->GetOneGearItemFromChest(true));
    Accept();
    EXPECT_EQ(Owned(cost), cost.Value());
    // Opens the place once more, and this time nothing fills it, so the piece arrives and the
    // price goes down to zero.
    Stock().RemoveGearFromInventory(Stock().GetPlayerGearItems().back());
    const int gears = Gears();
    panel.BuyItem(SMITHY_SLOT);
    Accept();
    EXPECT_EQ(Gears(), gears + 1);
    EXPECT_EQ(Owned(cost), 0);
}

TEST_F(Market, FreeRefreshesAreCountedAndThenTheRefreshIsPaid) {
    auto& panel = OpenMarket();
    const auto& config = *ConfigAssetRegistry::ShopItemConfig();
    const int free = config.FreeRefreshPerDay();
    EXPECT_EQ(panel.RefreshButtonText().Text(), fmt::format("Refresh ({})", free));
    EXPECT_FALSE(panel.IsRefreshPriceShown());
    // Uses up the free draws of the day; the label then drops its number and the price appears in
    // its place.
    for (int i = 0; i < free; ++i) panel.OnPurchaseRefreshShop();
    EXPECT_FALSE(accept) << "free draws ask nothing";
    EXPECT_EQ(panel.RefreshButtonText().Text(), "Refresh");
    EXPECT_TRUE(panel.IsRefreshPriceShown());

    const auto price = config.RefreshCost();
    Set(price, price.Value() - 1);
    panel.OnPurchaseRefreshShop();
    EXPECT_EQ(toasts.back(), "资源不足");
    // Marks slot 1 as sold through the record, so that the check at the end can show the paid draw
    // clearing the mark.
    Record().BuyItem(1);
    Set(price, price.Value());
    panel.OnPurchaseRefreshShop();
    Accept();
    EXPECT_EQ(Owned(price), 0);
    EXPECT_FALSE(Record().IsSoldSlotIndex(1)) << "a draw offers every slot again";
}

TEST_F(Market, ANewDayRedrawsTheShopAndRestoresItsFreeRefreshes) {
    auto& panel = OpenMarket();
    // One draw is spent first; with the count still full, its later restoration could not be seen.
    panel.OnPurchaseRefreshShop();
    const int left = Record().FreeRefreshCount();
    // This relies on the test clock starting more than an hour before midnight.
    Clock::Advance(std::chrono::hours(1));
    panel.OnActive();
    EXPECT_EQ(Record().FreeRefreshCount(), left) << "the same day keeps the count";
    EXPECT_THAT(panel.RefreshDayText().Text(), testing::StartsWith("Refresh in <color=#FFC300FF>"));

    // The shop left open across midnight draws the new day by itself.
    Clock::Advance(std::chrono::hours(24));
    // OnActive() is deliberately left out: the open panel's own tick must notice the new day. A
    // full 24 hours crosses a midnight whatever the starting hour.
    RunFor(1.1f);
    EXPECT_EQ(Record().FreeRefreshCount(), ConfigAssetRegistry::ShopItemConfig()->FreeRefreshPerDay());
}

TEST_F(Market, TheFreeSlotPaysForAWatchedVideoOnceAndComesBackAfterItsWait) {
    auto& panel = OpenMarket();
    const auto gift = Record().GetItemShopEntityBySlotIndex(0).itemValue;
    const int had = Owned(gift);
    EXPECT_EQ(panel.FreeSlotText().Text(), ShopItemPanel::FREE_WORD);
    RunFor(1.2f);
    panel.BuyItem(0);
    Accept();
    RunFor(3.1f);
    // The video is closed by hand, and the gift is looked for a few frames later.
    GetSystem<Services::Ads::AdNetwork>().Showing()->View()->GetComponentInChildren<Services::Ads::AdView>()->Close();
    Step(3);
    EXPECT_EQ(Owned(gift), had + gift.Value());
    EXPECT_EQ(shownRewards, (std::vector<Shown>{{1, false}}));
    EXPECT_FALSE(panel.Slots()[0]->IsBuyable());
    // The wait starts at its full two hours and falls by one second after the 1.1 seconds below.
    EXPECT_EQ(panel.FreeSlotText().Text(), "<color=#FFC300FF>02:00:00s</color>");
    RunFor(1.1f);
    EXPECT_EQ(panel.FreeSlotText().Text(), "<color=#FFC300FF>01:59:59s</color>");

    // An answer that comes again grants nothing more.
    panel.OnFinishedVideo();
    EXPECT_EQ(Owned(gift), had + gift.Value());

    // The configured delay is in seconds, and skipping all of it frees the slot at the next tick.
    Clock::Advance(std::chrono::seconds(ConfigAssetRegistry::ShopItemConfig()->DelayFreeItem()));
    RunFor(1.1f);
    EXPECT_TRUE(panel.Slots()[0]->IsBuyable());
    EXPECT_EQ(panel.FreeSlotText().Text(), ShopItemPanel::FREE_WORD);
}

TEST_F(Market, ACurrencyButtonOpensTheExchangeOnItsPageAndAPackTradesOneForTheOther) {
    // Dispatches the event of a currency button directly; the asset id in it selects the page,
    // here the gems.
    GameEvent::EventDispatcher::Instance().Dispatch(AssetBuyClickedEvent(AssetType::Asset, GEM));
    Step();
    auto& exchange = MainMenu().LoadPanel<ShopPanel>(MainMenuController::CASH_SHOP_PANEL);
    EXPECT_TRUE(exchange.Owner().IsActive());
    EXPECT_FALSE(exchange.IsGoldTabShown());
    EXPECT_EQ(Find(exchange.Owner(), "Tabs/Gems/Highlight").SiblingIndex(), 0);
    exchange.OnBtnGoldClicked();
    EXPECT_TRUE(exchange.IsGoldTabShown());

    auto& pack = *Find(exchange.Owner(), "GemPage/Medium").GetComponent<ShopSlotItem>();
    const auto& config = pack.SlotConfig();
    EXPECT_EQ(TextAt(pack.Owner(), "Value"),
              fmt::format("{} + {} {}", config.OriginValue(), config.BonusValue(), config.IngameCurrency()));
    const auto price = config.AssetExchange();
    Set(price, price.Value() - 1);
    // Starting the bought currency at zero lets the later checks compare plain totals.
    Set(config.AssetAgain(), 0);
    pack.BuyItem();
    // Unlike a market slot, a pack asks its question even when the price is short, and the
    // shortage is reported after the answer.
    Accept();
    EXPECT_EQ(toasts.back(), "资源不足！");
    EXPECT_EQ(Owned(config.AssetAgain()), 0);
    Set(price, price.Value());
    pack.BuyItem();
    Accept();
    EXPECT_EQ(toasts.back(), "购买成功！");
    EXPECT_EQ(Owned(price), 0);
    // The bonus is paid out on top of the base value, matching the sum shown on the pack's label.
    EXPECT_EQ(Owned(config.AssetAgain()), config.OriginValue() + config.BonusValue());
}

}  // namespace
