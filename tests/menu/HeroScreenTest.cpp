/*
 * Checks the hero screen: levelling base stats, raising the level cap, the list of all stats, the
 * tabs and the back key. Presses go through the page's handlers, and results are read both from
 * the records and from the texts on screen. Many tests change the records directly instead, which
 * the open page does not learn of by itself, so they reopen the panel or ask for an update before
 * reading it. The last test builds a stat list from a template of its own to cover bonuses from
 * worn gear.
 */
#include "MenuFixture.h"
#include "core/events/CpUpdateEvent.h"
#include "core/events/EventDispatcher.h"
#include "core/input/ApplicationHandler.h"
#include "core/input/GameEventSysten.h"
#include "core/widgets/AmountText.h"
#include "data/heroes/HeroDataManager.h"
#include "data/items/GearItemData.h"
#include "data/quests/DailyQuestManager.h"
#include "data/resources/AssetEvents.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/content/Template.h"
#include "engine/ui/Toggle.h"
#include "menu/character/AllStatsPanel.h"
#include "menu/character/BaseStatUpgrade.h"
#include "menu/character/CharacterPanelController.h"
#include "menu/character/PropertyButton.h"
#include "menu/character/UpgradeWidgets.h"

using namespace Engine;
using XLQ::Data::AssetStruct;
using XLQ::Entry::Character::BaseStatUpgrade;
using XLQ::Entry::Character::CharacterPanelController;

namespace {

// These name a resource only; their amount of 0 is not used. Own puts in an amount through
// WithValue, and Owned looks up by type and id.
const AssetStruct GOLD{AssetType::Asset, 1, 0}, GEMS{AssetType::Asset, 2, 0}, WISPS{AssetType::Item, 7, 0},
    ATTACK_MAT{AssetType::Item, 1, 0}, DEFENSE_MAT{AssetType::Item, 2, 0};

/// The hero screen of a player who has opened it by passing stage 1-4.
class HeroScreen : public MenuTest {
protected:
    HeroScreen() {
        Win(1, 4);
        OpenMenu();
        MainMenu().OpenCharacterPanel(0);
        Step();
    }

    static CharacterPanelController& Panel() {
        return MainMenu().LoadPanel<CharacterPanelController>(XLQ::Entry::MainMenuController::CHARACTER_PANEL);
    }
    static BaseStatUpgrade& Page() { return Panel().BaseStatUpgrade(); }
    static XLQ::Data::Character::HeroDataManager& Heroes() { return Data().HeroDataManager(); }
    static XLQ::Data::PlayerResourceManager& Stock() { return Data().PlayerResourceManager(); }
    static int Owned(const AssetStruct& asset) { return Stock().GetAsset(asset.AssetType(), asset.AssetId()); }
    // Sets the amount outright and does not add to what is there.
    static void Own(const AssetStruct& asset, int amount) { Stock().SetAssetToValue(asset.WithValue(amount)); }
    static int Level(BaseStatProperty property, int hero = 0) { return Heroes().GetPropertyLevel(property, hero); }
    static std::string PowerText() { return TextAt(Page().Owner(), "Body/Showcase/Power"); }
    static std::string ButtonText() { return Page().UpgradeButton().Content(); }

    /// Every property of Veyko at his cap, bought through the records.
    static void FillToCap() {
        // Loops until each level meets the cap, so it depends on every call raising the level by
        // one or more. The page is not told, and tests call Reopen afterwards.
        for (const auto property : ALL_BASE_STAT_PROPERTIES)
            while (Level(property) < Heroes().GetMaxPropertyLevel(0)) Heroes().LevelUpProperty(property, 0);
    }
    // Hiding and showing the panel makes the page read the records again, as when a player leaves
    // and comes back.
    void Reopen() {
        Panel().SetActive(false, 0);
        Panel().SetActive(true, 0);
        Step();
    }
};

TEST_F(HeroScreen, ALevelUpTakesItsPriceSavesAndShowsTheNewPower) {
    const std::string powerBefore = PowerText();
    // Taken before the press, because the test checks what is spent and not what a new player
    // starts with.
    const int gold = Owned(GOLD), wisps = Owned(WISPS), mat = Owned(ATTACK_MAT);
    EXPECT_EQ(ButtonText(), "UPGRADE");
    EXPECT_EQ(TextAt(Page().Owner(), "Body/Sheet/Card/Info/Value"),
              "100 -> <color=orange>110</color> <color=cyan>(+10)</color>");

    // No stat has been chosen, so this press acts on Attack, the one selected when the page opens.
    Page().OnUpgradeClickedHandler();
    EXPECT_EQ(Level(BaseStatProperty::Attack), 1);
    EXPECT_EQ(Owned(GOLD), gold - 200);
    EXPECT_EQ(Owned(WISPS), wisps - 1);
    EXPECT_EQ(Owned(ATTACK_MAT), mat - 1);
    EXPECT_EQ(Data().DailyQuestManager().GetQuestProcess(XLQ::Data::Quest::QuestId::UpgradeProperty), 1);
    EXPECT_EQ(Page().Button(BaseStatProperty::Attack).LitPips(), 1);
    EXPECT_NE(PowerText(), powerBefore);
    EXPECT_TRUE(toasts.empty());

    // What a new run reads from the file.
    auto saved = XLQ::Data::DataManager::LoadData<XLQ::Data::Character::CharacterData>("CharacterData.binary");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->heroDict.at(0).GetPropertyLevel(BaseStatProperty::Attack), 1);
}

TEST_F(HeroScreen, ARefusedUpgradeSaysWhyAndSpendsNothing) {
    // Each case has enough of everything except one resource. Only a shortage of gold should make
    // the gold counter flash.
    const struct {
        const char* what;
        AssetStruct asset;
        int owned;
        std::string toast;
        bool goldCounterFlashes;
    } cases[] = {
        {"gold short", GOLD, 150, "Not enough gold", true},
        {"own material short", DEFENSE_MAT, 0, "Not enough materials", false},
        {"wisps short", WISPS, 0, "Not enough materials", false},
    };
    int goldWarnings = 0;
    GameEvent::EventDispatcher::Instance().AddListener<AssetInvaidWarning>(this, [&](const AssetInvaidWarning& event) {
        // Counts warnings for gold alone, because the event also carries the type and id of the
        // resource it is about.
        if (event.AssetType() == AssetType::Asset && event.AssetId() == 1) ++goldWarnings;
    });
    for (const auto& [what, asset, owned, toast, goldCounterFlashes] : cases) {
        goldWarnings = 0;
        Own(GOLD, 5000), Own(WISPS, 5), Own(DEFENSE_MAT, 5);
        // Must follow the refill above, which would otherwise overwrite the shortage of this case.
        Own(asset, owned);
        toasts.clear();
        Page().SelectProperty(BaseStatProperty::Defense, true);
        Page().OnUpgradeClickedHandler();
        EXPECT_EQ(toasts, std::vector<std::string>{toast}) << what;
        EXPECT_EQ(Level(BaseStatProperty::Defense), 0) << what;
        // The short resource keeps its exact amount; even the 150 gold at hand is not taken.
        EXPECT_EQ(Owned(asset), owned) << what;
        EXPECT_EQ(goldWarnings, goldCounterFlashes ? 1 : 0) << what;
    }
}

TEST_F(HeroScreen, ARowAtTheCapSaysSoWhileOthersCanStillRise) {
    // Plenty for the five levels below, so that only the cap can stop a further one.
    Own(GOLD, 5000), Own(WISPS, 50), Own(ATTACK_MAT, 50);
    for (int level = 0; level < 5; ++level) Page().OnUpgradeClickedHandler();
    EXPECT_EQ(Level(BaseStatProperty::Attack), 5);
    // Attack is at 5 of 5 but the other stats are at 0, so the button reports the maximum; the
    // raise is offered once every stat has reached the cap.
    EXPECT_EQ(ButtonText(), "MAX LEVEL REACHED");
    EXPECT_EQ(Page().Button(BaseStatProperty::Attack).LitPips(), 5);
    EXPECT_FALSE(IsShown(Page().Owner(), "Body/Sheet/Card/Footer/Materials"));
    EXPECT_FALSE(IsShown(Page().Owner(), "Body/Sheet/Card/Rows/Attack/Cycle"));

    toasts.clear();
    Page().OnUpgradeClickedHandler();
    EXPECT_EQ(toasts, std::vector<std::string>{"Reach max level!"});
    EXPECT_EQ(Level(BaseStatProperty::Attack), 5);
}

TEST_F(HeroScreen, RaisingTheCapTakesGemsAndShowsTheNewPowerAtOnce) {
    FillToCap();
    // The levels were bought behind the page's back, so it has to be opened again to offer the
    // raise.
    Reopen();
    EXPECT_EQ(ButtonText(), "RAISE UP");
    EXPECT_TRUE(IsShown(Page().Owner(), "Body/Sheet/Card/Rows/Regen/Cycle"));

    // Short of gems: the counter flashes, the toast says why, and nothing rises.
    Own(GEMS, 9);
    toasts.clear();
    Page().OnUpgradeClickedHandler();
    EXPECT_EQ(toasts, std::vector<std::string>{"Not enough resources!"});
    EXPECT_EQ(Heroes().GetMaxPropertyLevel(0), 5);
    EXPECT_EQ(Owned(GEMS), 9);

    Own(GEMS, 30);
    std::vector<int> announced;
    // Added after the refused attempt, so the list holds only what the successful raise announces.
    GameEvent::EventDispatcher::Instance().AddListener<CpUpdateEvent>(
        this, [&](const CpUpdateEvent& event) { announced.push_back(event.HeroId()); });
    Page().OnUpgradeClickedHandler();
    EXPECT_EQ(Heroes().GetMaxPropertyLevel(0), 10);
    EXPECT_EQ(Owned(GEMS), 20);
    // The menus that show the hero's power hear of the raise at once, not only after the next level-up.
    EXPECT_EQ(announced, std::vector<int>{0});
    EXPECT_EQ(PowerText(), fmt::format("CP {}", XLQ::UI::AmountText(XLQ::Data::DataManager::CalculateCpFromAttributeSet(
                                                    Data().GetPlayerHeroAttributeSet(0)))));
    EXPECT_EQ(TextAt(Page().Owner(), "Body/Showcase/Cap"), "Level cap 10");
    // The pips count the levels since the previous cap. Attack stays at level 5, which lit all
    // five under the cap of 5 and lights none under the cap of 10.
    EXPECT_EQ(Page().Button(BaseStatProperty::Attack).LitPips(), 0);
    // Input is switched off while the raise plays and must come back when it ends, or the menu
    // would stop answering.
    EXPECT_FALSE(GameEventSysten::Enable());
    EXPECT_TRUE(Page().IsRaising());

    // Long enough for the raise to finish. With level 5 of 10 there is room again, so the button
    // returns to the ordinary upgrade.
    RunFor(1.2f);
    EXPECT_TRUE(GameEventSysten::Enable());
    EXPECT_FALSE(Page().IsRaising());
    EXPECT_EQ(ButtonText(), "UPGRADE");
    EXPECT_FALSE(IsShown(Page().Owner(), "Body/Sheet/Card/Rows/Regen/Cycle"));
}

TEST_F(HeroScreen, TheListOfAllStatsFollowsTheHeroShownAndTheirRecords) {
    auto& list = Page().StatsPanel();
    list.OnToggleClicked();
    ASSERT_TRUE(list.IsOpen());
    ASSERT_EQ(list.Rows().size(), 6u);
    EXPECT_EQ(list.Rows()[0]->Value(), "100");

    // Kata's curves are her own, and a locked hero can be looked at but not upgraded.
    Page().OnSwitchCharacter(1);
    EXPECT_EQ(list.HeroId(), 1);
    const auto kata = Heroes().GetHeroStats(1);
    EXPECT_EQ(list.Rows()[2]->Value(), XLQ::UI::AmountText(static_cast<int>(kata.hp)));
    notices.clear();
    Page().OnUpgradeClickedHandler();
    EXPECT_EQ(notices, std::vector<std::string>{""});
    EXPECT_EQ(Level(BaseStatProperty::Attack, 1), 0);

    // A change made elsewhere, as a stage or another screen would, shows when the screen comes back.
    Heroes().SelectHero(0);
    Heroes().LevelUpProperty(BaseStatProperty::Attack, 0);
    Reopen();
    EXPECT_EQ(list.HeroId(), 0);
    EXPECT_EQ(list.Rows()[0]->Value(), "110");
}

TEST_F(HeroScreen, TheBackKeyReturnsToTheMainPage) {
    EXPECT_EQ(XLQ::Entry::MainMenuController::ModePanel(), ModePanel::Character);
    // The main menu is inactive while the hero screen is open, so the back key has to close one
    // and bring back the other.
    EXPECT_FALSE(MainMenu().Owner().IsActive());
    ApplicationHandler::InvokeBack();
    // The results of the key press are read only after a step.
    Step();
    EXPECT_FALSE(Panel().Owner().IsActive());
    EXPECT_TRUE(MainMenu().Owner().IsActive());
    EXPECT_EQ(XLQ::Entry::MainMenuController::ModePanel(), ModePanel::None);
}

}  // namespace

namespace {

TEST_F(HeroScreen, EveryPageOpensByItsTagAndAStrangeTagIsLogged) {
    auto& panel = Panel().Owner();
    for (const auto* tab : {"Tabs/Hero", "Tabs/Weapons", "Tabs/Costumes"}) {
        // A tab counts as ready when it has no label under the name Soon and its toggle can be
        // pressed.
        EXPECT_FALSE(IsShown(panel, std::string(tab) + "/Soon")) << tab;
        EXPECT_TRUE(Find(panel, tab).GetComponent<Toggle>()->IsInteractable()) << tab;
    }

    Panel().SetActive(true, 3);
    EXPECT_TRUE(toasts.empty());
    const auto costumes = Panel().Page(CharacterPanelController::COSTUME_PAGE);
    ASSERT_TRUE(costumes);
    EXPECT_TRUE(costumes->IsActive());
    EXPECT_FALSE(Page().Owner().IsActive());

    // No page belongs to tag 7, so the error is logged and the page already open stays, instead of
    // leaving the panel blank.
    Panel().SetActive(true, 7);
    ExpectError("There is no character tag 7");
    EXPECT_TRUE(costumes->IsActive());
}

}  // namespace

namespace {

// The gear screen's list counts worn gear, and must show what the hero wears now, not what they wore when it opened.
TEST_F(HeroScreen, AListThatCountsGearFollowsWhatIsPutOnAndTakenOff) {
    // A small template with only a list and an arrow. The flag isShowStatBonusFromGear is what
    // makes this list add worn gear to the hero's own stats.
    WriteContent("templates/Test/GearStats",
                 "UiRect: {size: [300, 300]}\n"
                 "AllStatsPanel: {statPanel: List, btnSwich: Arrow, rowParent: List,"
                 " textStatTemplate: Menu/Character/StatLine, isShowStatBonusFromGear: true}\n"
                 "children: {List: {UiRect: {}, ColumnLayout: {}}, Arrow: {UiRect: {size: 20}}}\n");
    // Placed under the open page and given a step before its component is used.
    auto object = Engine::Template::Load("Test/GearStats").Instantiate(&Page().Owner());
    Step();
    auto& list = *object->GetComponent<XLQ::Entry::Character::AllStatsPanel>();
    list.SetHeroId(0);
    list.OnToggleClicked();
    // Row 1 is defence. Kept as text so that taking the hat off can be checked against exactly
    // what was shown before.
    const std::string bare = list.Rows()[1]->Value();

    auto hat = std::make_shared<XLQ::Data::GearItemData>(1101);
    hat->AddAttributeState({XLQ::AttributeType::Def, XLQ::ValueType::Specific, 50});
    Heroes().EquipGear(hat, 0);
    // The gear changed through the records, so the list is asked to read it again. The hero stays
    // the same, and setting the hero once must not freeze the gear it counts.
    list.UpdateStat();
    EXPECT_EQ(list.Rows()[1]->Value(), "2,150");  // 1,500 of his own, 600 of the hat's design and 50 rolled

    Heroes().UnequipGearBySlot(XLQ::Data::GearType::Helmet, 0);
    list.UpdateStat();
    EXPECT_EQ(list.Rows()[1]->Value(), bare);
}

}  // namespace
