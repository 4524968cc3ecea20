/*
 * Runs the menu's sale banner, the offers it opens and the shop's renewal countdown against the
 * menu built by the fixture. A test changes player data directly, lets the menu return or time
 * pass, and then reads both the widgets and the stored data. Purchases go through a confirm
 * question whose answer is kept in `accept`, so a test decides when, and how often, it is given.
 * The countdown test works instead on a moment kept in the preferences and on the movable clock.
 */
#include <gmock/gmock.h>

#include <functional>

#include "MenuFixture.h"
#include "core/entry/SessionStatistic.h"
#include "core/input/ApplicationHandler.h"
#include "core/util/TimeHelper.h"
#include "data/heroes/HeroDataManager.h"
#include "data/heroes/SkinCharacterDataManager.h"
#include "data/items/GearItemCreator.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/weapons/WeaponDataManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "menu/common/GearBagRoom.h"
#include "menu/sales/SaleBannerManager.h"
#include "menu/sales/SalePackPanel.h"
#include "menu/shop/AutoResetShop.h"

using namespace Engine;
using XLQ::Entry::Sales::CostumeSalePackagePanel;
using XLQ::Entry::Sales::KittyComboPackPanel;
using XLQ::Entry::Sales::SaleBannerManager;
using XLQ::Entry::Shop::AutoResetShop;

namespace {

// The first two are hero ids, GEM is an id under AssetType::Asset and GOLDEN_KEY one under
// AssetType::Item, so a number has meaning only together with its kind.
constexpr int VEYKO = 0, KATA = 1, GEM = 2, GOLDEN_KEY = 12;

class SaleBanner : public MenuTest {
protected:
    SaleBanner() {
        // Keeps the latest "yes" answer without running it; a further question replaces the one
        // before. The "no" answer is dropped, as no test here declines.
        ScreenCover::onShowConfirm.Add(
            this, [this](const std::string&, const std::string&, const auto& yes, const auto&) { accept = yes; });
        OpenMenu();
    }

    static XLQ::Data::PlayerResourceManager& Stock() { return Data().PlayerResourceManager(); }
    static SaleBannerManager& Banner() { return *MainMenu().Owner().GetComponentInChildren<SaleBannerManager>(true); }
    static int Gems() { return Stock().GetAsset(AssetType::Asset, GEM); }
    static void SetGems(int amount) { Stock().SetAssetToValue({AssetType::Asset, GEM, amount}); }
    /// The main page as it comes back from a stage.
    void ReturnToMenu() {
        // The page is already active, so it has to go off first for the second call to be a change
        // at all.
        MainMenu().SetActive(false);
        MainMenu().SetActive(true);
        Step();
    }
    static Ref<SceneObject> OfferShown(std::string_view name) {
        // Null stands both for a panel that was not found and for one that exists but is hidden,
        // so callers can test either case the same way.
        const auto found = Scenes::Find(fmt::format("MenuRoot/{}", name));
        return found && found->IsActive() ? found : nullptr;
    }
    void Accept() {
        ASSERT_TRUE(accept) << "nothing was asked";
        // The member is emptied before the answer runs, so a question asked by the answer itself
        // stays in `accept`, and a second Accept() without a new question fails.
        std::exchange(accept, nullptr)();
    }

    std::function<void()> accept;
};

TEST_F(SaleBanner, ShowsTheOffersThatThePlayerLacksAndHidesWithNone) {
    auto& banner = Banner();
    EXPECT_EQ(banner.AvailableCount(), 2);
    EXPECT_TRUE(IsShown(banner.Owner(), "banner_view/pack_name/btn_next_pack"));
    const auto first = TextAt(banner.Owner(), "banner_view/pack_name/txt_pack_name");
    banner.OnClickNext();
    const auto second = TextAt(banner.Owner(), "banner_view/pack_name/txt_pack_name");
    EXPECT_NE(first, second);
    // With two offers the index wraps: the first click leads from the first to the second, this
    // one back to the first.
    banner.OnClickNext();
    EXPECT_EQ(TextAt(banner.Owner(), "banner_view/pack_name/txt_pack_name"), first);

    // Owning the hero removes Kata's offer, so the count falls from 2 to 1 and the next button has
    // nothing left to lead to.
    Data().HeroDataManager().UnlockCharacter(KATA);
    ReturnToMenu();
    EXPECT_EQ(banner.AvailableCount(), 1);
    EXPECT_EQ(TextAt(banner.Owner(), "banner_view/pack_name/txt_pack_name"), "Blood Moon Warden");
    EXPECT_FALSE(IsShown(banner.Owner(), "banner_view/pack_name/btn_next_pack"));

    // The remaining offer goes by a weapon, not by a hero: owning spear 0 is enough to take it off
    // the banner.
    Data().WeaponDataManager().UnlockWeapon(WeaponType::Spear, 0);
    ReturnToMenu();
    EXPECT_EQ(banner.AvailableCount(), 0);
    EXPECT_FALSE(banner.IsBannerShown());
}

TEST_F(SaleBanner, AnOfferOpensByItselfAfterTheSecondLossInARowOnceForEachStage) {
    SessionStatistic::OnGameOver(false);
    ReturnToMenu();
    EXPECT_FALSE(OfferShown("CostumeSalePackagePanel")) << "one loss is not enough";

    SessionStatistic::OnGameOver(false);
    ReturnToMenu();
    // Only the warden's offer may open before stage 2-6 is open, though Kata's is offered too.
    const auto offer = OfferShown("CostumeSalePackagePanel");
    ASSERT_TRUE(offer);
    EXPECT_FALSE(OfferShown("KittyComboPackPanel"));
    EXPECT_EQ(offer->GetComponent<CostumeSalePackagePanel>()->HeroId(), VEYKO);
    ApplicationHandler::InvokeBack();
    Step();
    EXPECT_FALSE(OfferShown("CostumeSalePackagePanel")) << "the back key closes it";

    // No game over came in between, so the two losses that still stand must not open the offer
    // again.
    ReturnToMenu();
    EXPECT_FALSE(OfferShown("CostumeSalePackagePanel")) << "no second pop-up without another stage";
}

TEST_F(SaleBanner, AnOfferIsRefusedWhileTheBagIsFullOrThePurseShortAndThenBoughtOnce) {
    // Paging by name keeps the test independent of the banner's order. It ends because Kata is
    // still locked here, which keeps her offer in the rotation.
    auto& banner = Banner();
    while (TextAt(banner.Owner(), "banner_view/pack_name/txt_pack_name") != "Kata's Plum Blossom") banner.OnClickNext();
    banner.OpenBannerByIndex();
    Step();
    const auto shown = OfferShown("KittyComboPackPanel");
    ASSERT_TRUE(shown);
    auto& offer = *shown->GetComponent<KittyComboPackPanel>();
    EXPECT_EQ(offer.HeroId(), KATA);

    // One gem below the price of 880, which shows again below where 900 gems leave 20.
    SetGems(879);
    offer.BuyPackage();
    EXPECT_EQ(notices, std::vector<std::string>{"PURCHASE FAILED"});
    EXPECT_FALSE(accept);

    // Now the gems suffice, so a refusal can come from the bag alone.
    SetGems(900);
    XLQ::Data::GearItems gears;
    // Adds one piece for each place between the current count and the capacity, which leaves no
    // place free.
    for (int i = Stock().GetCurrentGearItemCount(); i < Stock().GetCurrentGearInventoryWeight(); ++i)
        gears.push_back(ConfigAssetRegistry::GearItemCreator()->GetOneGearItemFromChest(true));
    Stock().GainGearItems(gears);
    const int full = Stock().GetCurrentGearItemCount();
    offer.BuyPackage();
    EXPECT_EQ(notices.back(), XLQ::Entry::Common::GEAR_BAG_FULL_TITLE);
    EXPECT_FALSE(accept);
    EXPECT_EQ(Gems(), 900);
    EXPECT_FALSE(Data().HeroDataManager().GetHeroDataById(KATA).IsUnlocked());

    // Frees one place. The pack's own gear takes it again, which is why the count ends at `full`.
    Stock().RemoveGearFromInventory(Stock().GetPlayerGearItems().back());
    offer.BuyPackage();
    // The first answer is copied because the second request overwrites `accept`. Run one after the
    // other, the first pays 900 - 880 = 20 and the second finds the pack gone and raises the "not
    // available" toast.
    const auto first = accept;
    offer.BuyPackage();
    first();
    Accept();
    EXPECT_EQ(Gems(), 20) << "two answers pay once";
    EXPECT_TRUE(Data().HeroDataManager().GetHeroDataById(KATA).IsUnlocked());
    EXPECT_TRUE(Data().SkinCharDataManager().IsCostumeUnlocked(KATA, 1));
    EXPECT_EQ(Stock().GetCurrentGearItemCount(), full);
    EXPECT_EQ(Stock().GetAsset(AssetType::Item, GOLDEN_KEY), 2);
    EXPECT_THAT(toasts, testing::Contains(std::string(XLQ::Entry::Sales::SalePackPanel::NOT_AVAILABLE)));
    Step();
    EXPECT_FALSE(OfferShown("KittyComboPackPanel"));
    EXPECT_EQ(banner.AvailableCount(), 1) << "the banner no longer offers what was bought";
}

TEST_F(SaleBanner, TheRenewalCountdownKeepsItsMomentAndRenewsAtZero) {
    const auto moment = DateTime(2026, 3, 9, 23, 5, 7);
    EXPECT_EQ(AutoResetShop::WriteMoment(moment), "2026-03-09 23:05:07");
    EXPECT_EQ(AutoResetShop::ReadMoment(AutoResetShop::WriteMoment(moment)), moment);
    // Each entry breaks another rule: no text, no date, a day the month lacks, an hour past 23,
    // and a valid moment with a character left over. The reader must therefore check the calendar
    // and use up the whole string.
    for (const auto* bad : {"", "yesterday", "2026-02-30 10:00:00", "2026-03-09 24:00:00", "2026-03-09 10:00:00x"})
        EXPECT_FALSE(AutoResetShop::ReadMoment(bad)) << bad;

    auto& countdown = *Banner().Owner().GetComponentInChildren<AutoResetShop>();
    const auto stored = Preferences::Get(AutoResetShop::TIME_RESET_KEY);
    EXPECT_EQ(TextAt(countdown.Owner(), "."), "Update in <color=orange>03:59:59</color>");
    // The extra 0.05 seconds puts the check just past the second tick, so the text falls by two,
    // from 59 to 57.
    RunFor(2.05f);
    EXPECT_EQ(TextAt(countdown.Owner(), "."), "Update in <color=orange>03:59:57</color>");
    // The moment outlives the screen: shown again, it counts on from where it was.
    ReturnToMenu();
    EXPECT_EQ(Preferences::Get(AutoResetShop::TIME_RESET_KEY), stored);

    // The renewal period is four hours, so this jump passes the stored moment, and the next 1.1
    // seconds give the countdown a tick to notice it. The substring below accepts 03:59:50 to
    // 03:59:59, so the exact frame of the renewal does not matter.
    Clock::Advance(std::chrono::hours(4));
    RunFor(1.1f);
    EXPECT_NE(Preferences::Get(AutoResetShop::TIME_RESET_KEY), stored);
    EXPECT_THAT(TextAt(countdown.Owner(), "."), testing::HasSubstr("03:59:5"));
}

}  // namespace
