/*
 * Opens gear chests through the main menu's chest panel and checks what changes in the player's
 * stock, the toasts and the reward popup. A test opens the panel, writes balances straight into
 * the stock and calls the panel's own open methods, so no button is pressed. The free chest
 * depends on two things that must be set up in order: a loaded video, which takes running time,
 * and the local day, which is moved by jumping the clock. The last test turns to the inventory
 * panel, which lists held items and reuses its slots.
 */
#include <gmock/gmock.h>

#include "MenuFixture.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/events/EventDispatcher.h"
#include "core/input/ApplicationHandler.h"
#include "core/util/TimeHelper.h"
#include "core/widgets/AssetSlotView.h"
#include "data/items/GearChestConfig.h"
#include "data/items/GearItemCreator.h"
#include "data/resources/AssetEvents.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/rewards/RewardDataManager.h"
#include "engine/platform/Clock.h"
#include "menu/chest/ChestPanelController.h"
#include "menu/chest/ChestRateInfoPanel.h"
#include "menu/inventory/InventoryPanelController.h"
#include "online/AdsManager.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/AdView.h"

using namespace Engine;
using XLQ::Data::AssetStruct;
using XLQ::Entry::MainMenuController;
using XLQ::Entry::Chest::ChestPanelController;
using XLQ::Entry::Inventory::InventoryPanelController;

namespace {

// An id means something only together with its asset type: the keys are looked up as
// AssetType::Item, gems as AssetType::Asset.
constexpr int BRONZE_KEY = 8, GOLDEN_KEY = 12, GEM = 2;

class ChestPanel : public MenuTest {
protected:
    ChestPanel() {
        StartQuickAds();
        // Keeps the asset id from every shortage warning, so a test can tell which counter was
        // told to warn.
        GameEvent::EventDispatcher::Instance().AddListener<AssetInvaidWarning>(
            this, [this](const AssetInvaidWarning& event) { warned.push_back(event.AssetId()); });
        Win(1, 4);
        OpenMenu();
    }

    static XLQ::Data::PlayerResourceManager& Stock() { return Data().PlayerResourceManager(); }
    static XLQ::Data::RewardDataManager& Timed() { return Data().RewardDataManager(); }
    static int Gears() { return Stock().GetCurrentGearItemCount(); }
    static int Owned(AssetType type, int id) { return Stock().GetAsset(type, id); }
    // Writes an absolute amount and does not add to what is held.
    static void Set(AssetType type, int id, int amount) { Stock().SetAssetToValue({type, id, amount}); }
    /// Leaves exactly `free` empty places in the gear bag.
    static void FillBag(int free) {
        // The weight is the bag's capacity. With room for 50, 10 held and 9 to stay free, 31 are
        // added. It can only fill: if fewer than `free` places are open, the loop does not run and
        // the bag stays as it is.
        const int fill = Stock().GetCurrentGearInventoryWeight() - Gears() - free;
        XLQ::Data::GearItems gears;
        for (int i = 0; i < fill; ++i)
            gears.push_back(ConfigAssetRegistry::GearItemCreator()->GetOneGearItemFromChest(true));
        Stock().GainGearItems(gears);
    }

    ChestPanelController& OpenChests() {
        MainMenu().OpenChestPanel();
        Step();
        return MainMenu().LoadPanel<ChestPanelController>(MainMenuController::CHEST_PANEL);
    }
    static bool ExpandOffered() {
        // HasPanel is asked first, so the popup is not loaded just by asking whether it is
        // showing.
        return MainMenuController::HasPanel(MainMenuController::EXPAND_INVENTORY_PANEL) &&
               MainMenu().LoadPopupPanel(MainMenuController::EXPAND_INVENTORY_PANEL).IsActive();
    }
    static std::string Timer(ChestPanelController& panel) { return panel.FreeChestTimer().Text(); }

    /// Waits for a video to load, plays it and closes it: to its end, or early.
    void Watch(ChestPanelController& panel, bool toTheEnd) {
        // Gives the video time to load; without this wait the opening would be refused as not
        // available.
        RunFor(1.2f);
        panel.OpenFreeChest(false);
        // 3.1 seconds carries the video to its end, 1 second stops it short. The opening must have
        // been accepted, because the showing video is used directly below.
        RunFor(toTheEnd ? 3.1f : 1);
        GetSystem<Services::Ads::AdNetwork>()
            .Showing()
            ->View()
            ->GetComponentInChildren<Services::Ads::AdView>()
            ->Close();
        // Lets a few frames pass after closing, so the outcome has reached the panel before a test
        // looks.
        Step(3);
    }
    /// Moves the clock to `seconds` before the next local midnight.
    static void BeforeMidnight(int seconds) {
        const auto now = TimeHelper::Now();
        // At 09:00 with 60 seconds asked for, midnight is 15 hours off, so the clock jumps
        // 14:59:00 and stands at 23:59:00.
        Clock::Advance(TimeHelper::StartDayOfMoment(now + TimeHelper::ONE_DAY) - now - std::chrono::seconds(seconds));
    }

    std::vector<int> warned;
};

TEST_F(ChestPanel, EachPaidOpeningGrantsItsGearThenTakesItsPrice) {
    const auto& config = *ConfigAssetRegistry::GearChestConfig();
    struct Way {
        const char* name;
        // Pointers to the panel's methods let one loop run the five paid ways. The flag passed to
        // them picks keys when true; when false the special chests take gems.
        void (ChestPanelController::*open)(bool);
        bool useKey;
        AssetStruct price;
        int gears;
    };
    // Prices come from the config, so the test holds when they are changed there. The gear counts
    // of 1 and 10 are fixed here.
    const Way ways[] = {
        {"bronze key", &ChestPanelController::OpenFreeChest, true, config.BronzeChestPrice(), 1},
        {"one for keys", &ChestPanelController::OpenOneSpecialChest, true, config.SpecialChestOnePrice(true), 1},
        {"one for gems", &ChestPanelController::OpenOneSpecialChest, false, config.SpecialChestOnePrice(false), 1},
        {"ten for keys", &ChestPanelController::OpenMultiSpecialChest, true, config.SpecialChestTenPrice(true), 10},
        {"ten for gems", &ChestPanelController::OpenMultiSpecialChest, false, config.SpecialChestTenPrice(false), 10},
    };
    auto& panel = OpenChests();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        const auto type = way.price.AssetType();
        const int id = way.price.AssetId();
        // These lists grow over the whole test and are compared whole below, so leftovers from the
        // previous way would break the match.
        shownRewards.clear();
        toasts.clear();
        warned.clear();

        // One short of the price: refused, nothing drawn, nothing taken, and the counter warned.
        Set(type, id, way.price.Value() - 1);
        // Counted anew on each pass, since earlier ways have already added gear.
        const int before = Gears();
        (panel.*way.open)(way.useKey);
        EXPECT_EQ(toasts, std::vector<std::string>{std::string(ChestPanelController::NOT_ENOUGH)});
        EXPECT_EQ(warned, std::vector<int>{id});
        EXPECT_EQ(Gears(), before);
        EXPECT_EQ(Owned(type, id), way.price.Value() - 1);

        Set(type, id, way.price.Value() + 5);
        (panel.*way.open)(way.useKey);
        EXPECT_EQ(Gears(), before + way.gears);
        // The stock was set to the price plus 5, so 5 left over proves that the price was taken
        // exactly once.
        EXPECT_EQ(Owned(type, id), 5);
        // One popup covers the whole draw, even when ten pieces come out of it.
        EXPECT_EQ(shownRewards, (std::vector<Shown>{{way.gears, false}}));
        Step();
    }

    // Keys show what is held, with group separators.
    Set(AssetType::Item, GOLDEN_KEY, 1234);
    // The key balance was written behind the panel's back, so the display is refreshed by hand.
    panel.ShowKey();
    EXPECT_EQ(TextAt(panel.Owner(), "Keys/Golden/Slot/Amount"), "1,234");
    EXPECT_EQ(TextAt(panel.Owner(), "Chests/Special/Buttons/TenGem/Cost/Value"),
              std::to_string(config.SpecialChestTenPrice(false).Value()));
}

TEST_F(ChestPanel, TheTenDrawHoldsAnEpicAndIsSavedBeforeThePriceIsTaken) {
    auto& panel = OpenChests();
    Set(AssetType::Asset, GEM, 100000);
    const int before = Gears();
    panel.OpenMultiSpecialChest(false);
    const auto& gears = Stock().GetPlayerGearItems();
    // Stops the test if the draw did not add ten, because the next check steps back ten places
    // from the end.
    ASSERT_EQ(std::ssize(gears), before + 10);
    EXPECT_TRUE(std::any_of(gears.end() - 10, gears.end(), [](const auto& gear) {
        // The thousands of a gear id carry its tier, so 1101 gives 1. The check accepts Epic or
        // higher, since a better piece also keeps the promise.
        return gear->gearItemId / 1000 >= static_cast<int>(XLQ::Data::GearTier::Epic);
    }));
    // What is on disk holds both the gear and the price paid.
    Stock().LoadData();
    // Nothing in this test saves, so the reloaded figures can only come from a save made during
    // the opening.
    EXPECT_EQ(Gears(), before + 10);
    EXPECT_EQ(Owned(AssetType::Asset, GEM),
              100000 - ConfigAssetRegistry::GearChestConfig()->SpecialChestTenPrice(false).Value());
}

TEST_F(ChestPanel, AFullBagOffersToGrowAndChargesNothing) {
    auto& panel = OpenChests();
    Set(AssetType::Asset, GEM, 100000);
    // Nine places are one too few for a draw of ten. The draw must be refused as a whole, not cut
    // down to what fits.
    FillBag(9);
    panel.OpenMultiSpecialChest(false);
    EXPECT_TRUE(ExpandOffered());
    EXPECT_EQ(Owned(AssetType::Asset, GEM), 100000);
    // Closed by hand, otherwise the second ExpandOffered check below could pass on this first
    // popup.
    MainMenu().LoadPanel(MainMenuController::EXPAND_INVENTORY_PANEL).SetActive(false);

    panel.OpenOneSpecialChest(false);
    EXPECT_EQ(Stock().GetCurrentGearInventoryWeight() - Gears(), 8) << "one draw still fits";

    FillBag(0);
    // Taken after the single draw above has been paid for, so the comparison below sees only the
    // free chest.
    const int gems = Owned(AssetType::Asset, GEM);
    RunFor(1.2f);
    // A video is ready by now, so the full bag is what stops this opening, and it does so before
    // the day's chest is marked as used.
    panel.OpenFreeChest(false);
    EXPECT_TRUE(ExpandOffered());
    EXPECT_EQ(Owned(AssetType::Asset, GEM), gems);
    EXPECT_TRUE(Timed().IsPassedFreeChestDay(TimeHelper::Now())) << "the day's free chest is not used up";
}

TEST_F(ChestPanel, TheFreeChestOpensOnceADayForAVideoAndAnyTimeForAKey) {
    auto& panel = OpenChests();
    EXPECT_NE(Timer(panel), ChestPanelController::FREE_LABEL) << "no video has loaded yet";
    panel.OpenFreeChest(false);
    EXPECT_EQ(toasts, std::vector<std::string>{std::string(ChestPanelController::NOT_AVAILABLE)});

    // A video closed early grants nothing and leaves the day's chest.
    int before = Gears();
    // Closing early has to cost nothing, or the player would lose the day's chest without a
    // reward.
    Watch(panel, false);
    EXPECT_EQ(toasts.back(), ChestPanelController::VIDEO_FAILED);
    EXPECT_EQ(Gears(), before);
    EXPECT_TRUE(Timed().IsPassedFreeChestDay(TimeHelper::Now()));

    // Stopping a minute short of midnight lets the test cross into the next day later by simply
    // running on.
    BeforeMidnight(60);
    RunFor(1.2f);
    panel.ShowBtnVideoChest();
    EXPECT_EQ(Timer(panel), ChestPanelController::FREE_LABEL);
    Watch(panel, true);
    EXPECT_EQ(Gears(), before + 1);
    EXPECT_EQ(shownRewards.back(), (Shown{1, false}));
    // Loading and watching take only a few of the 60 seconds, so the hours and minutes must both
    // read zero.
    EXPECT_EQ(Timer(panel).substr(0, 6), "00:00:") << "counts down to midnight";

    toasts.clear();
    RunFor(1.2f);
    panel.OpenFreeChest(false);
    // Another video has had time to load, so this refusal comes from the day's chest being used,
    // not from a missing video.
    EXPECT_EQ(toasts, std::vector<std::string>{std::string(ChestPanelController::NOT_AVAILABLE)});
    EXPECT_EQ(Gears(), before + 1);

    // The key does not wait for the day, nor use it up.
    Set(AssetType::Item, BRONZE_KEY, 1);
    panel.OpenFreeChest(true);
    EXPECT_EQ(Gears(), before + 2);
    EXPECT_EQ(Owned(AssetType::Item, BRONZE_KEY), 0);

    // Past midnight the countdown gives way to the free label, and the chest opens again.
    RunFor(61);
    // 61 seconds is more than the minute left before midnight, so the new day has certainly begun.
    EXPECT_EQ(Timer(panel), ChestPanelController::FREE_LABEL);
    Watch(panel, true);
    EXPECT_EQ(Gears(), before + 3);
}

TEST_F(ChestPanel, TheCountdownShowsTheTimeToMidnight) {
    // 3 * 3600 + 4 * 60 + 5 is 11,045 seconds, shown as 03:04:05. From a full day on, the day
    // count goes in front with a dot, and a negative span shows as zero.
    EXPECT_EQ(ChestPanelController::FormatSpan(3 * 3600 + 4 * 60 + 5), "03:04:05");
    EXPECT_EQ(ChestPanelController::FormatSpan(24 * 3600), "1.00:00:00");
    EXPECT_EQ(ChestPanelController::FormatSpan(-3), "00:00:00");

    // No video has loaded: the count runs even on a day whose chest is unopened, until one is ready.
    BeforeMidnight(3 * 3600);
    auto& panel = OpenChests();
    EXPECT_EQ(Timer(panel), "03:00:00");
    RunFor(1.2f);
    EXPECT_EQ(Timer(panel), ChestPanelController::FREE_LABEL);

    // Today's chest opened: the count runs with the clock and gives way at midnight.
    panel.Owner().SetActive(false);
    // Marks today's chest as opened while the panel is hidden; showing it again makes it pick up
    // the new state.
    Timed().SetTimeOpenFreeChest(TimeHelper::Now());
    panel.Owner().SetActive(true);
    // Worked out once, before time moves on. After midnight the same expression would give the
    // following day's midnight.
    const auto midnight = TimeHelper::StartDayOfMoment(TimeHelper::Now() + TimeHelper::ONE_DAY);
    RunFor(2.5f);
    // It steps once a second, so it may lag the clock by one step.
    const auto left = std::chrono::ceil<std::chrono::seconds>(midnight - TimeHelper::Now()).count();
    EXPECT_THAT(Timer(panel),
                testing::AnyOf(ChestPanelController::FormatSpan(left), ChestPanelController::FormatSpan(left + 1)));
    // Guards against a clock that stood still, which would leave the full 10,800 seconds.
    EXPECT_LT(left, 3 * 3600 - 1);
    // Because of the rounding, jumping left - 1 seconds leaves at most one second. The 2.2 seconds
    // that follow cross midnight with room for a step that lags.
    Clock::Advance(std::chrono::seconds(left - 1));
    RunFor(2.2f);
    EXPECT_EQ(Timer(panel), ChestPanelController::FREE_LABEL);
}

TEST_F(ChestPanel, TheChancesListBothChestsAndCloseOnTheBackKey) {
    auto& panel = OpenChests();
    panel.OpenChestRateInfo();
    Step();
    auto& rates = panel.RatePanel().Owner();
    EXPECT_TRUE(rates.IsActive());
    // Both lists add up to 100%. Whole chances show no decimals, while 12.5 further down keeps its
    // fraction.
    EXPECT_EQ(TextAt(rates, "Panel/Free/Rates"), "- Common: 65%\n- Rare: 28%\n- Heroic: 6%\n- Epic: 1%\n");
    EXPECT_EQ(TextAt(rates, "Panel/Special/Rates"), "- Rare: 55%\n- Heroic: 32%\n- Epic: 10%\n- Legendary: 3%\n");
    EXPECT_EQ(XLQ::Entry::Chest::ChestRateInfoPanel::RateLines({{XLQ::Data::GearTier::Rare, 12.5f}}),
              "- Rare: 12.5%\n");

    // One back press closes one layer, the topmost. A frame runs after each press so the closing
    // is done before the next check.
    ApplicationHandler::InvokeBack();
    Step();
    EXPECT_FALSE(rates.IsActive());
    EXPECT_TRUE(panel.Owner().IsActive()) << "the first back closes only the chances";
    ApplicationHandler::InvokeBack();
    Step();
    EXPECT_FALSE(panel.Owner().IsActive());
    EXPECT_EQ(MainMenuController::ModePanel(), ModePanel::None);
}

TEST_F(ChestPanel, TheBagListsHeldItemsAndDropsSpentOnes) {
    // Starts from no items at all, so the empty notice can be checked and the slot counts below
    // are exact.
    for (const auto& [id, amount] : Stock().GetPlayerResourceByType(AssetType::Item)) Set(AssetType::Item, id, 0);
    MainMenu().OpenInventoryPanel();
    Step();
    auto& bag = MainMenu().LoadPanel<InventoryPanelController>(MainMenuController::INVENTORY_PANEL);
    EXPECT_TRUE(bag.Slots().empty());
    EXPECT_TRUE(IsShown(bag.Owner(), "Sheet/Empty"));

    Set(AssetType::Item, 1, 3);
    Set(AssetType::Item, 5, 2500);
    Set(AssetType::Item, GOLDEN_KEY, 7);
    Set(AssetType::Asset, GEM, 999);  // currencies and gear are not the bag's
    // The amounts were written straight to the stock, so the list is rebuilt by hand.
    bag.ShowInventory();
    ASSERT_EQ(bag.Slots().size(), 3u);
    EXPECT_FALSE(IsShown(bag.Owner(), "Sheet/Empty"));
    std::vector<std::string> amounts;
    for (const auto& slot : bag.Slots()) {
        amounts.push_back(TextAt(slot->Owner(), "Amount"));
        EXPECT_EQ(slot->Owner().Parent(), bag.Owner().Find("Sheet/Grid/Viewport/Content").Get());
    }
    // Slots follow the item ids 1, 5 and 12, and amounts of a thousand or more get a group
    // separator.
    EXPECT_EQ(amounts, (std::vector<std::string>{"3", "2,500", "7"}));

    const auto first = bag.Slots()[0];
    Set(AssetType::Item, 5, 0);
    // Hiding and showing the panel rebuilds the list, this time without calling ShowInventory from
    // the test.
    bag.Owner().SetActive(false);
    bag.Owner().SetActive(true);
    ASSERT_EQ(bag.Slots().size(), 2u);
    EXPECT_EQ(bag.Slots()[0], first) << "slots are reused in order";
    EXPECT_EQ(TextAt(bag.Slots()[1]->Owner(), "Amount"), "7");
    // Counts the children under the grid, not just the panel's own list, so a slot dropped from
    // the list but left on screen would be noticed.
    EXPECT_EQ(bag.Owner().Find("Sheet/Grid/Viewport/Content")->ChildCount(), 2) << "no stale slot is left showing";
}

}  // namespace
