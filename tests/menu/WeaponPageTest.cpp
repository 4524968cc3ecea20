/*
 * Tests the weapon page of the hero screen: paying for levels and stars, its tabs, unlocking and
 * equipping types, and trying a weapon out. WeaponPage opens the page for a player with four
 * stages won, while the tests on WeaponEntry take the way there themselves. Tests prepare assets
 * and weapon stats directly in the data managers, call the page's click handlers, and then compare
 * the data with the labels and widgets. After weapon stats are changed behind the page, Reopen
 * must run before a label is read. PageObject needs the page to have been opened once.
 */
#include "MenuFixture.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/input/ApplicationHandler.h"
#include "core/input/GameEventSysten.h"
#include "data/heroes/HeroDataManager.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/weapons/WeaponCollection.h"
#include "data/weapons/WeaponDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "menu/character/CharacterPanelController.h"
#include "menu/weapon/WeaponUpgrade.h"
#include "menu/weapon/WeaponWidgets.h"

using namespace Engine;
using XLQ::Entry::MainMenuController;
using XLQ::Entry::Weapon::WeaponUpgrade;

namespace {

/// The weapon page of the hero screen, made when the screen first opened on it.
SceneObject& PageObject() {
    // Fetches the hero screen from the main menu and asks it for its weapon page, which is null
    // until the screen has been opened on it.
    const auto& screen =
        XLQ::Entry::EntryController::Instance()
            ->MainMenuController()
            .LoadPanel<XLQ::Entry::Character::CharacterPanelController>(MainMenuController::CHARACTER_PANEL);
    const auto page = screen.Page(XLQ::Entry::Character::CharacterPanelController::WEAPON_PAGE);
    // The exception names the missing step, where dereferencing null would only crash the test
    // run.
    if (!page) throw std::logic_error("the weapon page was never opened");
    return *page;
}

// Starts each test on the open page with the Sword selected at star 0, level 0.
class WeaponPage : public MenuTest {
protected:
    WeaponPage() {
        OpenMenu();
        // The page is reached only once stage four is passed, so the wins come before the panel is
        // opened.
        Win(1, 4);
        MainMenu().OpenCharacterPanel(1);
        Step(2);
    }

    // Looked up on each call, so no test holds a page from before a restart.
    static WeaponUpgrade& Page() { return *PageObject().GetComponent<WeaponUpgrade>(); }
    static XLQ::Data::WeaponDataManager& Weapons() { return Data().WeaponDataManager(); }
    static XLQ::Data::PlayerResourceManager& Resources() { return Data().PlayerResourceManager(); }
    // Sets the amount owned and does not add to it. Giving 0 therefore empties the stock, which
    // the tests with short materials use.
    static void Give(AssetType type, int id, int amount) {
        Resources().SetAssetToValue(XLQ::Data::AssetStruct(type, id, amount));
    }
    // Amounts far above one level's price, so a refusal in a test that calls this cannot come from
    // a shortage.
    static void GiveLevelCosts() {
        Give(AssetType::Asset, 1, 100000);
        Give(AssetType::Asset, 2, 10000);
        Give(AssetType::Item, 9, 1000);
        Give(AssetType::Item, 10, 1000);
        Give(AssetType::Item, 11, 1000);
    }
    // Hides and shows the page so that it goes through its opening again, then waits a frame
    // before the widgets are read.
    void Reopen() {
        Page().SetActive(false);
        Page().SetActive(true);
        Step(1);
    }
};

TEST_F(WeaponPage, ALevelUpSpendsItsCostsAndReopeningDoesNotRepeatIt) {
    GiveLevelCosts();
    const int gold = Resources().GetAsset(AssetType::Asset, 1);
    Reopen();
    // Two extra showings before one click. If each showing added to the effect of a click, the
    // level would pass 1 and the gold would fall by more than 300.
    Reopen();
    EXPECT_EQ(Page().UpgradeLabel(), WeaponUpgrade::UPGRADE);
    Page().UpgradeWeaponBtnClick();
    EXPECT_EQ(Weapons().GetWeapon(WeaponType::Sword).Level(), 1);
    EXPECT_EQ(Resources().GetAsset(AssetType::Asset, 1), gold - 300);
    // One of the 1000 given is spent.
    EXPECT_EQ(Resources().GetAsset(AssetType::Item, 10), 999);
}

TEST_F(WeaponPage, AShortMaterialOrShortGoldRefusesTheUpgradeAndSpendsNothing) {
    // The first case lacks item 11, the second lacks both materials, and the third is one gold
    // short of the price of 300.
    const struct { int gold, whetstones, oils; } cases[] = {{100000, 1, 0}, {100000, 0, 0}, {299, 1, 1}};
    for (const auto& [gold, whetstones, oils] : cases) {
        Give(AssetType::Asset, 1, gold);
        Give(AssetType::Item, 10, whetstones);
        Give(AssetType::Item, 11, oils);
        // The list is compared as a whole, so a toast left from the case before would fail the
        // next one.
        toasts.clear();
        Page().UpgradeWeaponBtnClick();
        EXPECT_EQ(Weapons().GetWeapon(WeaponType::Sword).Level(), 0) << gold;
        // A refusal must leave everything untouched, including the parts that were sufficient: in
        // the first case the single whetstone is still there.
        EXPECT_EQ(Resources().GetAsset(AssetType::Asset, 1), gold);
        EXPECT_EQ(Resources().GetAsset(AssetType::Item, 10), whetstones);
        EXPECT_EQ(Resources().GetAsset(AssetType::Item, 11), oils);
        EXPECT_EQ(toasts, std::vector<std::string>{std::string(WeaponUpgrade::UPGRADE_FAILED)}) << gold;
    }
}

TEST_F(WeaponPage, TheLastLevelOfAStarTurnsTheButtonIntoAStarUpAndTheTopIntoMax) {
    GiveLevelCosts();
    Weapons().SetCheatWeaponStat(WeaponType::Sword, 0, 19);
    // The stat was set in the data behind the page, so the page is shown again to pick it up.
    Reopen();
    Page().UpgradeWeaponBtnClick();
    EXPECT_EQ(Weapons().GetWeapon(WeaponType::Sword).Level(), 20);
    EXPECT_EQ(Page().UpgradeLabel(), WeaponUpgrade::RAISE_UP);

    // The same handler now raises the star, since level 20 is the last of a star. The level starts
    // again at 1, not at 0.
    Page().UpgradeWeaponBtnClick();
    // At 60 frames a second, 130 frames are a little more than two seconds.
    Step(130);  // the star-up's two seconds of celebration
    const auto& sword = Weapons().GetWeapon(WeaponType::Sword);
    EXPECT_EQ(sword.Star(), 1);
    EXPECT_EQ(sword.Level(), 1);
    // Read after the celebration, when game events must be enabled for the player to go on.
    EXPECT_TRUE(GameEventSysten::Enable());

    // Star 4 with level 20 is the top. The label says so, and the click that follows must leave
    // the level at 20.
    Weapons().SetCheatWeaponStat(WeaponType::Sword, 4, 20);
    Reopen();
    EXPECT_EQ(Page().UpgradeLabel(), WeaponUpgrade::MAX);
    Page().UpgradeWeaponBtnClick();
    EXPECT_EQ(Weapons().GetWeapon(WeaponType::Sword).Level(), 20);
}

TEST_F(WeaponPage, TheSheetShowsTheUpgradeOrTheSkillByItsTabsAndReopensOnTheUpgrade) {
    auto& upgradeTab = *Find(PageObject(), "Details/Tabs/Upgrade").GetComponent<Toggle>();
    auto& skillTab = *Find(PageObject(), "Details/Tabs/Skill").GetComponent<Toggle>();
    auto& upgradeSheet = Find(PageObject(), "Details/UpgradeInfo");
    auto& skillSheet = Find(PageObject(), "Details/SkillInfo");
    // One check for five things that must agree: the page's own answer, the two sheets and the two
    // tabs. Sheets and tabs come in pairs, so one of each is on and the other off.
    const auto expectShown = [&](bool skill) {
        EXPECT_EQ(Page().IsSkillPageShown(), skill);
        EXPECT_EQ(skillSheet.IsActiveSelf(), skill);
        EXPECT_EQ(upgradeSheet.IsActiveSelf(), !skill);
        EXPECT_EQ(skillTab.IsOn(), skill);
        EXPECT_EQ(upgradeTab.IsOn(), !skill);
    };
    expectShown(false);
    // Only this tab is set; the check that follows proves that the other one went off with it.
    skillTab.SetOn(true);
    expectShown(true);
    EXPECT_TRUE(IsShown(PageObject(), "Details/SkillInfo/Skill/Desc"));
    EXPECT_EQ(TextAt(PageObject(), "Details/SkillInfo/Skill/Name"),
              ConfigAssetRegistry::WeaponCollection()->GetWeaponTypeConfig(WeaponType::Sword).SkillName());
    upgradeTab.SetOn(true);
    expectShown(false);

    // Another type, or the page shown again, turns the sheet back to the upgrade.
    skillTab.SetOn(true);
    // Index 1 is the Spear and index 0 the Sword.
    Page().OnSelectWeaponIndex(1);
    expectShown(false);
    skillTab.SetOn(true);
    Reopen();
    expectShown(false);
}

TEST_F(WeaponPage, TheSpearOpensForFreeOnlyWithEveryStarOfChapterOne) {
    EXPECT_TRUE(Page().TypeButton(1).IsLocked());
    // Selecting a locked type only shows it; the weapon must stay unavailable.
    Page().OnSelectWeaponIndex(1);
    EXPECT_FALSE(Weapons().IsWeaponAvailable(WeaponType::Spear, 0));

    // Leaves the Spear so that choosing it again after the wins is a real change of selection, and
    // the page looks at the stars anew.
    Page().OnSelectWeaponIndex(0);
    // All twelve stages with three stars each, 36 in total. The four wins from the constructor
    // were not enough.
    Win(1, 12);
    Page().OnSelectWeaponIndex(1);
    EXPECT_TRUE(Weapons().IsWeaponAvailable(WeaponType::Spear, 0));
    EXPECT_FALSE(Page().TypeButton(1).IsLocked());
    EXPECT_EQ(notices.back(), "CONGRATULATIONS");
}

TEST_F(WeaponPage, EquippingMakesTheChosenTypeTheHerosWeapon) {
    // Unlocked directly in the data, so this test does not depend on the star condition.
    Weapons().UnlockWeapon(WeaponType::Spear, 0);
    Page().OnSelectWeaponIndex(1);
    Page().EquipWeapon();
    EXPECT_EQ(Data().HeroDataManager().GetSelectedWeaponType(0), WeaponType::Spear);
}

TEST_F(WeaponPage, ATryOutFromTheSpearCarriesEveryTypeAtItsBestWithTheSpearInHand) {
    std::function<void()> accept;
    ScreenCover::onShowConfirm.Add(
        this, [&](const std::string&, const std::string&, const auto& yes, const auto&) { accept = yes; });
    Weapons().UnlockWeapon(WeaponType::Spear, 0);
    Page().OnSelectWeaponIndex(1);
    Page().TrySelectedWeapon();
    // Stops here if no question was asked, as calling an empty std::function throws.
    ASSERT_TRUE(accept);
    accept();

    const auto& loadout = Config().PlayerHeroAttributeSet();
    // The order counts in this comparison: the Spear, chosen on the page, comes before the Sword.
    // Both carry star 4 and level 20, the top values, although neither was raised to them in the
    // records.
    const std::vector<EquipedWeaponStruct> best{{WeaponType::Spear, 0, 4, 20}, {WeaponType::Sword, 0, 4, 20}};
    EXPECT_EQ(loadout.listEquipedWeapon, best);
    EXPECT_EQ(loadout.defaultWeaponType, WeaponType::Spear);
    for (const auto& property : loadout.baseStatsLevel) EXPECT_EQ(property.level, 1);
    // The loop above would also pass on an empty list, so the size is checked as well.
    EXPECT_EQ(loadout.baseStatsLevel.size(), 6u);
    EXPECT_EQ(Config().GameMode(), GameMode::TryWeapon);
    EXPECT_EQ(Config().TowerLevel(), 3);
    EXPECT_EQ(MainMenuController::ModePanel(), ModePanel::Character);
}

}  // namespace
namespace {

// Adds nothing to the base, so each test decides when the menu opens and which stages are won.
// Both unnamed namespaces are one within a source file, which is why PageObject can be used here.
class WeaponEntry : public MenuTest {};

TEST_F(WeaponEntry, TheHeroScreensWeaponTabOpensOnceStageFourIsPassedAndTheBackKeyCloses) {
    OpenMenu();
    auto& entry = Find(MainMenu().Owner(), "Modes/Grid/Hero");
    const auto press = [&] {
        entry.GetComponent<Engine::Button>()->onClick.Raise();
        Step(2);
    };
    // Without any win the hero button answers with a notice, and the main menu stays in front.
    press();
    EXPECT_EQ(notices, std::vector<std::string>{"ADVENTURE NEEDED"});
    EXPECT_TRUE(MainMenu().Owner().IsActive());

    Win(1, 4);
    press();
    // The hero button does not choose the tab, so the weapon tab is switched on here; this makes
    // the page that PageObject returns.
    Find(MainMenu().LoadPanel(MainMenuController::CHARACTER_PANEL), "Tabs/Weapons").GetComponent<Toggle>()->SetOn(true);
    Step(2);
    EXPECT_FALSE(MainMenu().Owner().IsActive());
    EXPECT_TRUE(PageObject().IsActive());
    // One press closes the whole hero screen from within its weapon tab and brings the main menu
    // back.
    ApplicationHandler::InvokeBack();
    Step(2);
    EXPECT_TRUE(MainMenu().Owner().IsActive());
    EXPECT_FALSE(MainMenu().LoadPanel(MainMenuController::CHARACTER_PANEL).IsActive());
}

TEST_F(WeaponEntry, ALevelBoughtOnThePageIsThereAfterARestart) {
    OpenMenu();
    Win(1, 4);
    MainMenu().OpenCharacterPanel(1);
    Step(2);
    // No costs are given first: the level is paid from what the player owns after the four wins.
    // If that fell below the price, the level check at the end would fail.
    PageObject().GetComponent<WeaponUpgrade>()->UpgradeWeaponBtnClick();
    Restart();
    // The menu and the hero screen are opened again after the restart, and the page is fetched
    // anew rather than kept from before.
    OpenMenu();
    MainMenu().OpenCharacterPanel(1);
    Step(2);
    EXPECT_EQ(Data().WeaponDataManager().GetWeapon(WeaponType::Sword).Level(), 1);
    EXPECT_EQ(TextAt(PageObject(), "Showcase/Level"), "Star 0   Level 1");
}

}  // namespace
