/*
 * Steps through the heroes on the main menu's carousel and the costume page's own one, and checks
 * unlocking, trying out and buying or wearing costumes. Confirm dialogs are answered through the
 * yes callback that the fixture keeps, and the expected prices and combat power are mostly worked
 * out from the same records the screen reads. A hero or costume being looked at is kept apart from
 * the one selected or worn, and many checks guard that difference.
 */
#include <gmock/gmock.h>

#include <functional>

#include "MenuFixture.h"
#include "core/events/CpUpdateEvent.h"
#include "core/events/EventDispatcher.h"
#include "core/widgets/AmountText.h"
#include "data/heroes/HeroConfig.h"
#include "data/heroes/HeroDataManager.h"
#include "data/heroes/SkinCharacterDataManager.h"
#include "data/resources/PlayerResourceManager.h"
#include "menu/character/CharacterPanelController.h"
#include "menu/heroes/SkinCharacterUI.h"
#include "menu/heroes/SkinSelectBtn.h"
#include "menu/heroes/SliderView.h"
#include "menu/heroes/UiSelectHero.h"
#include "menu/weapon/WeaponWidgets.h"

using namespace Engine;
using XLQ::Data::AssetStruct;
using XLQ::Entry::Character::CharacterPanelController;
using XLQ::Entry::Heroes::SkinCharacterUI;
using XLQ::Entry::Heroes::UiSelectHero;

namespace {

// Two hero ids, followed by the id under which gems are stored as an asset.
constexpr int VEYKO = 0, KATA = 1, GEM = 2;

class HeroCarousel : public MenuTest {
protected:
    HeroCarousel() {
        ScreenCover::onShowConfirm.Add(
            this, [this](const std::string&, const std::string&, const auto& yes, const auto&) { accept = yes; });
        // Keeps the body text of a notice, which is where the reason for a refusal stands.
        ScreenCover::onShowNotify.Add(
            this, [this](const std::string&, const std::string& text, const auto&) { noticeTexts.push_back(text); });
        Win(1, 4);
        OpenMenu();
    }

    static XLQ::Data::Character::HeroDataManager& Heroes() { return Data().HeroDataManager(); }
    static XLQ::Data::SkinCharacterDataManager& Costumes() { return Data().SkinCharDataManager(); }
    static int Gems() { return Data().PlayerResourceManager().GetAsset(AssetType::Asset, GEM); }
    static void SetGems(int amount) { Data().PlayerResourceManager().SetAssetToValue({AssetType::Asset, GEM, amount}); }
    static UiSelectHero& Carousel() { return *MainMenu().UiSelectHero(); }
    // Takes the carousel as a parameter because the costume page has one of its own beside the
    // main menu's.
    static std::string Cp(UiSelectHero& carousel) { return TextAt(carousel.Owner(), "bg_name/text_cp"); }
    // Works out the power from the records, so a test can tell whether the text on screen has kept
    // up with them.
    static int CpOf(int heroId) {
        return XLQ::Data::DataManager::CalculateCpFromAttributeSet(Data().GetPlayerHeroAttributeSet(heroId));
    }

    // Tag 3 is the costume page. The step comes before the page is fetched, so that the panel has
    // opened by then.
    SkinCharacterUI& OpenCostumes() {
        MainMenu().OpenCharacterPanel(3);
        Step();
        auto& panel = MainMenu().LoadPanel<CharacterPanelController>(XLQ::Entry::MainMenuController::CHARACTER_PANEL);
        return *panel.Page(CharacterPanelController::COSTUME_PAGE)->GetComponent<SkinCharacterUI>();
    }
    // Empties accept before running the answer, so one dialog cannot be answered twice by mistake
    // and a dialog raised by the answer itself is not wiped. A test that wants two answers has to
    // copy the callback first.
    void Accept() {
        ASSERT_TRUE(accept) << "nothing was asked";
        std::exchange(accept, nullptr)();
    }

    std::function<void()> accept;
    std::vector<std::string> noticeTexts;
};

TEST_F(HeroCarousel, StepsWrapAndOnlyAnUnlockedHeroBecomesTheSelectedOne) {
    auto& carousel = Carousel();
    std::vector<int> heard;
    carousel.AddOnSwitchCharacterListener([&](int id) { heard.push_back(id); });
    ASSERT_FALSE(Heroes().GetHeroDataById(KATA).IsUnlocked());
    EXPECT_EQ(Cp(carousel), fmt::format("CP <color=#FFC300FF>{}</color>", XLQ::UI::AmountText(CpOf(VEYKO))));

    // With two heroes, one step either way from Veyko reaches Kata and a second step returns.
    // Going back from hero 0 only works if the index wraps round to the last one.
    for (const bool next : {true, false}) {
        SCOPED_TRACE(next);
        carousel.OnShow();
        carousel.OnSwitchCharacter(next);
        EXPECT_EQ(carousel.CurrentHeroId(), KATA);
        EXPECT_EQ(Heroes().GetSelectedHeroId(), VEYKO) << "a locked hero is looked at, not chosen";
        EXPECT_TRUE(IsShown(carousel.Owner(), "bg_name/btn_unlock"));
        EXPECT_TRUE(IsShown(carousel.Owner(), "bg_name/btn_try"));
        EXPECT_TRUE(IsShown(carousel.Owner(), "bg_name/avatar/lock"));
        // A locked hero shows the price and the try button in place of the combat power.
        EXPECT_FALSE(IsShown(carousel.Owner(), "bg_name/text_cp"));
        EXPECT_EQ(TextAt(carousel.Owner(), "bg_name/name"), "Kata");
        EXPECT_EQ(TextAt(carousel.Owner(), "bg_name/btn_unlock/AssetSlotView/Amount"), "500");
        carousel.OnSwitchCharacter(next);
        EXPECT_EQ(carousel.CurrentHeroId(), VEYKO);
        EXPECT_FALSE(IsShown(carousel.Owner(), "bg_name/btn_unlock"));
    }
    // Four steps, four calls: showing the carousel again at the start of each round must not be
    // announced as a switch.
    EXPECT_EQ(heard, (std::vector<int>{KATA, VEYKO, KATA, VEYKO}));
}

TEST_F(HeroCarousel, UnlockingChargesOnceAndMakesTheHeroTheSelectedOne) {
    auto& carousel = Carousel();
    carousel.OnSwitchCharacter(true);
    const auto price = XLQ::Data::HeroConfig::Of(KATA).UnlockPrice();
    // One gem short. The question is still asked, and the refusal comes only after the yes, with
    // the gems untouched.
    SetGems(price.Value() - 1);
    carousel.OnClickUnlock();
    Accept();
    EXPECT_EQ(toasts, std::vector<std::string>{"Not enough resources!"});
    EXPECT_FALSE(Heroes().GetHeroDataById(KATA).IsUnlocked());
    EXPECT_EQ(Gems(), price.Value() - 1);

    SetGems(price.Value() + 3);
    carousel.OnClickUnlock();
    // Two dialogs are open for the same hero, and both get a yes. The first pays and unlocks; the
    // second must notice that and take nothing, which leaves exactly the 3 spare gems.
    const auto first = accept;
    carousel.OnClickUnlock();
    first();
    Accept();
    EXPECT_EQ(Gems(), 3) << "two answers pay once";
    EXPECT_TRUE(Heroes().GetHeroDataById(KATA).IsUnlocked());
    EXPECT_EQ(Heroes().GetSelectedHeroId(), KATA);
    EXPECT_TRUE(IsShown(carousel.Owner(), "bg_name/text_cp"));
    EXPECT_FALSE(IsShown(carousel.Owner(), "bg_name/btn_try"));
    // Cleared so that a callback found afterwards could only come from the press below.
    accept = nullptr;
    carousel.OnClickUnlock();
    EXPECT_FALSE(accept) << "an unlocked hero is not offered again";
}

TEST_F(HeroCarousel, ATryOutPutsInHandAWeaponThatTheHeroCanHold) {
    auto& carousel = Carousel();
    // Turns to Kata, who is still locked: trying out does not need the hero to be owned.
    carousel.OnSwitchCharacter(true);
    carousel.OnClickTry();
    Accept();
    const auto& loadout = Config().PlayerHeroAttributeSet();
    EXPECT_EQ(loadout.heroId, KATA);
    EXPECT_EQ(loadout.defaultWeaponType, WeaponType::Claw) << "Kata holds no sword";
    // The try-out gets a fixed set of weapons with the claw first, matching the default weapon
    // type above. A default the hero cannot hold would leave Kata with an unusable weapon.
    const std::vector<EquipedWeaponStruct> weapons{{WeaponType::Claw, 0, 0, 1}, {WeaponType::TSwords, 0, 0, 1}};
    EXPECT_EQ(loadout.listEquipedWeapon, weapons);
    EXPECT_EQ(loadout.baseStatsLevel.size(), 6u);
    // All six base stats start at level 1, whatever the player's own records hold.
    for (const auto& property : loadout.baseStatsLevel) EXPECT_EQ(property.level, 1);
    EXPECT_EQ(Config().GameMode(), GameMode::TryWeapon);
    EXPECT_EQ(Config().TowerLevel(), 3);
}

TEST_F(HeroCarousel, ACostumeShowsItsBonusesOnTheStatsAndIsBoughtOnceThenWorn) {
    auto& page = OpenCostumes();
    EXPECT_EQ(page.SelectedSkinId(), 0);
    EXPECT_EQ(page.BonusText(), SkinCharacterUI::NO_BONUS);
    EXPECT_FALSE(page.IsBuyShown());
    EXPECT_FALSE(page.IsEquipShown()) << "the costume worn offers no wear button";
    EXPECT_EQ(page.Slider().Buttons().size(), 3u);

    // Bamboo Wanderer: a tenth more health and a fifth more regeneration.
    page.Slider().SelectSkinByIndex(1);
    EXPECT_EQ(page.Slider().PageCount(), 1);
    EXPECT_EQ(page.BonusText(), "HP: \t<color=#07CA00FF>+10%</color>\nRegen per 5s: \t<color=#07CA00FF>+20%</color>");
    const auto stats = Heroes().GetHeroStats(VEYKO);
    const int hp = static_cast<int>(stats.hp);
    // The bonus is rounded to the nearest whole number and added to the truncated health, so the
    // figure in brackets is exactly what the total gains. With 1000 health the row would read 1100
    // (+100).
    EXPECT_EQ(page.Row(5).After(), fmt::format("<color=orange>{}</color> <color=#92FF00FF>(+{})</color>",
                                               hp + static_cast<int>(std::nearbyint(stats.hp * 0.1f)),
                                               static_cast<int>(std::nearbyint(stats.hp * 0.1f))));
    // A stat the costume leaves alone is printed plain, with no colour and no bracket.
    EXPECT_EQ(page.Row(0).After(), fmt::format("{}", stats.atk)) << "attack has no bonus here";
    EXPECT_TRUE(page.IsBuyShown());

    const int price = 300;
    SetGems(price - 1);
    page.UnlockSkin();
    Accept();
    EXPECT_EQ(notices.back(), "PURCHASE FAILED");
    EXPECT_FALSE(Costumes().IsCostumeUnlocked(VEYKO, 1));

    SetGems(price + 1);
    // As with heroes, two yes answers to two open dialogs must pay once: 301 - 300 leaves 1 gem.
    page.UnlockSkin();
    const auto first = accept;
    page.UnlockSkin();
    first();
    Accept();
    EXPECT_EQ(Gems(), 1);
    EXPECT_TRUE(Costumes().IsCostumeUnlocked(VEYKO, 1));
    EXPECT_EQ(Heroes().GetSelectedCostumeId(VEYKO), 0) << "buying does not put it on";
    EXPECT_TRUE(page.IsEquipShown());
    EXPECT_FALSE(page.IsBuyShown());

    page.EquipSkin();
    EXPECT_EQ(Heroes().GetSelectedCostumeId(VEYKO), 1);
    // Once worn, the costume no longer offers the wear button, just as the default one did not at
    // the start.
    EXPECT_FALSE(page.IsEquipShown());
}

TEST_F(HeroCarousel, WearingACostumeUpdatesTheCombatPowerShown) {
    // Unlocked through the records, so that this test is about wearing and not about paying.
    Costumes().UnlockCostume(VEYKO, 2);
    auto& page = OpenCostumes();
    auto& carousel = page.Carousel();
    const int before = CpOf(VEYKO);
    page.SelectSkin(2, true);
    page.EquipSkin();
    const int after = CpOf(VEYKO);
    // Makes sure that costume 2 really raises the power. If it did not, an outdated text would
    // pass the comparison below.
    ASSERT_GT(after, before);
    EXPECT_EQ(Cp(carousel), fmt::format("CP <color=#FFC300FF>{}</color>", XLQ::UI::AmountText(after)));
}

TEST_F(HeroCarousel, ALockedHerosCostumeCannotBeBought) {
    auto& page = OpenCostumes();
    // Stepping the page's carousel also turns the costume page to that hero.
    page.Carousel().OnSwitchCharacter(true);
    EXPECT_EQ(page.HeroId(), KATA);
    page.SelectSkin(1, true);
    SetGems(10000);
    page.UnlockSkin();
    EXPECT_EQ(noticeTexts, std::vector<std::string>{"Hero is not unlocked!"});
    // The refusal comes before any question, so no yes callback was handed over, although there
    // are gems enough.
    EXPECT_FALSE(accept);
    EXPECT_EQ(Gems(), 10000);
}

}  // namespace
