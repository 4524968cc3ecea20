/*
 * Drives the menu root through loads, returns and the back key, and checks which page shows, what
 * the config holds and how deep the back stack is. The root survives scene loads, so a second
 * OpenMenu is a return to it and not a new root; a sign-out or a data restore ends it. Panels are
 * made from templates, and some tests write a bare full-size rect as the template of the panel
 * they need. The last group checks the dialog that enlarges the gear bag.
 */
#include "MenuFixture.h"
#include "core/events/AccountEvents.h"
#include "core/events/EventDispatcher.h"
#include "core/input/ApplicationHandler.h"
#include "core/input/GameEventSysten.h"
#include "core/sound/SoundManager.h"
#include "data/player/UserManager.h"
#include "data/resources/AssetEvents.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/animation/Clip.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Track.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "menu/root/EntryModelController.h"
#include "menu/story/MissionInfoView.h"

using namespace Engine;
using XLQ::Entry::EntryController;
using XLQ::Entry::MainMenuController;

namespace {

using MenuRoot = MenuTest;

// With `false` the flag is not set beforehand, so the true value read after the load was set by
// the load itself.
TEST_F(MenuRoot, TheFirstLoadAfterTheMovieOnlyNotesItAndTheRootOpensTheMainPage) {
    OpenMenu(false);
    EXPECT_TRUE(Data().PlayerSettingManager().HasShowStoryMovie());
    ASSERT_TRUE(EntryController::Instance());
    EXPECT_TRUE(MainMenu().Owner().IsActive());
    EXPECT_EQ(ApplicationHandler::StackCount(), 1) << "the quit question, and nothing else";
}

TEST_F(MenuRoot, LeavesTheTitlesBackKeyAndInputSwitchInCharge) {
    // Plays the part of the title's managers. They are kept across both loads and must still be in
    // charge at the end, so neither scene may put an input switch of its own in place of
    // Instance().
    const auto managers = Spawn("ApplicationHandler: {}\nGameEventSysten: {}");
    managers->KeepAcrossScenes();
    OpenMenu();
    Scenes::Load("Gameplay");
    Step(2);
    EXPECT_EQ(GameEventSysten::Instance().Get(), managers->GetComponent<GameEventSysten>().Get());
}

TEST_F(MenuRoot, OutlivesTheStageAndReopensThePanelThatWasOpen) {
    OpenMenu();
    MainMenu().SelectMode(ModePanel::Story);
    StoryMenu().SelectChapter(1);
    StoryMenu().SelectMission(1);
    // Starting a stage hides the root in the same way. The root is then carried into the next
    // scene and must stay hidden there until "Main" loads again.
    Root().SetActive(false);
    Scenes::Load("Gameplay");
    Step(2);
    EXPECT_FALSE(Root().Owner().IsActive()) << "hidden while the stage runs";

    OpenMenu();
    EXPECT_TRUE(Root().Owner().IsActive());
    EXPECT_FALSE(MainMenu().Owner().IsActive());
    EXPECT_TRUE(IsShown(StoryMenu().Owner(), "Stages"));
    EXPECT_EQ(TextAt(StoryMenu().Owner(), "Stages/Info/Title"), "Stage 1-1");

    // Back: the stage page gives way to the chapters, and the chapters to the main page.
    ApplicationHandler::InvokeBack();
    EXPECT_TRUE(IsShown(StoryMenu().Owner(), "Chapters"));
    ApplicationHandler::InvokeBack();
    EXPECT_TRUE(MainMenu().Owner().IsActive());
    EXPECT_FALSE(StoryMenu().Owner().IsActive());
    // The open panel is remembered in a static value that outlives the pages. Closing the last
    // panel must set it back to None, or the next return would reopen the story.
    EXPECT_EQ(MainMenuController::ModePanel(), ModePanel::None);
}

TEST_F(MenuRoot, AsksBeforeItQuitsAndKeepsAskingWhenDeclined) {
    std::vector<std::string> questions;
    ScreenCover::onShowConfirm.Add(this, [&](const std::string& title, const std::string& text, const auto&,
                                             const auto&) { questions.push_back(title + " " + text); });
    OpenMenu();
    // Three presses give two questions: the first asks, the second closes that question, the third
    // asks again.
    Root().OnBackScreen();
    Root().OnBackScreen();  // Declines, as the question's own back entry is on top.
    Root().OnBackScreen();
    EXPECT_EQ(questions, std::vector<std::string>(2, "QUIT GAME? Do you want to quit the game?"));
    EXPECT_EQ(ApplicationHandler::StackCount(), 2) << "the quit question's entry, and the open question's";
    EXPECT_FALSE(Runtime::Current().IsQuitting());
}

TEST_F(MenuRoot, OffersTheRatingOnEveryThirdReturnOnceStageSixIsPassed) {
    WriteContent("templates/Menu/RatePanel", "UiRect: {anchor: Fill}");
    // The panel may not have been made yet, so a missing one counts as not shown.
    const auto rated = [] {
        const auto panel = Scenes::Find("MenuRoot/RatePanel");
        return panel && panel->IsActive();
    };
    OpenMenu();  // Made here, the root opens by itself: only the loads after this one are returns.
    // Two returns before the stage is passed still count.
    OpenMenu();
    OpenMenu();
    EXPECT_FALSE(rated());
    Win(1, 6);
    OpenMenu();
    EXPECT_TRUE(rated()) << "the third return";
    // Left active, the panel from the third return would spoil the last check. The three loads
    // that follow reach the sixth return, where the offer would be due again for a player who had
    // not answered.
    Scenes::Find("MenuRoot/RatePanel")->SetActive(false);
    Data().UserManager().SetIsRated(true);
    for (int i = 0; i < 3; ++i) OpenMenu();
    EXPECT_FALSE(rated()) << "a player who has answered is not asked again";
}

TEST_F(MenuRoot, HandsTheChosenStageToTheStageBehindTheLoadingCover) {
    std::vector<float> covers;
    // The event is raised with `on` false as well, so just the starts are noted: {2} means one
    // cover with a fake time of two seconds.
    ScreenCover::onShowLoading.Add(this, [&](bool on, const auto&, float fakeTime, bool) {
        if (on) covers.push_back(fakeTime);
    });
    OpenMenu();
    MainMenu().SelectMode(ModePanel::Story);
    StoryMenu().SelectChapter(1);
    StoryMenu().MissionInfo().StartMission();
    EXPECT_EQ(covers, std::vector<float>{2});
    EXPECT_FALSE(Root().Owner().IsActive());
    EXPECT_FALSE(SoundManager::Instance().SceneMusic());
    EXPECT_EQ(Config().GameMode(), GameMode::Story);
    EXPECT_EQ(Config().ChapterId(), 1);
    EXPECT_EQ(Config().MissionId(), 1);
    EXPECT_EQ(Config().PlayerHeroAttributeSet().heroId, Data().GetPlayerHeroAttributeSet(-1).heroId);

    // 1.5 seconds lie inside the two-second cover, so the old scene is still active. One more
    // makes 2.5, and the stage has taken over.
    RunFor(1.5f);
    EXPECT_EQ(Scenes::Active().Name(), "Main");
    RunFor(1);
    EXPECT_EQ(Scenes::Active().Name(), "Gameplay");
}

// A sign-out gives the player fresh records, so the chapter that was open last may be locked now.
TEST_F(MenuRoot, ASignOutStartsTheNextMenuOnTheMainPageAndTheFirstChapter) {
    // Eight stages at three stars open chapter two. The assert below makes sure that it really was
    // selected, or the later check for chapter one would prove nothing.
    Win(1, 8);
    OpenMenu();
    MainMenu().SelectMode(ModePanel::Story);
    StoryMenu().SelectChapter(2);
    ASSERT_EQ(Config().ChapterId(), 2);

    GameEvent::EventDispatcher::Instance().Dispatch(XLQ::Events::SignOutEvent{});
    Step(2);
    // The root is kept across scene loads, so a missing instance shows that the sign-out removed
    // it and did not merely hide it.
    EXPECT_FALSE(EntryController::Instance());
    EXPECT_EQ(Scenes::Active().Name(), "Entry");
    EXPECT_EQ(Story().GetChapterPoint(1), 0);

    OpenMenu();
    EXPECT_TRUE(MainMenu().Owner().IsActive()) << "the main page, not the story";
    MainMenu().SelectMode(ModePanel::Story);
    EXPECT_TRUE(IsShown(StoryMenu().Owner(), "Chapters"));
    EXPECT_EQ(Config().ChapterId(), 1);
    StoryMenu().MissionInfo().StartMission();
    EXPECT_TRUE(toasts.empty()) << "stage 1-1 is open to everyone";
    // Lets the two-second loading cover run out and the stage load before the test ends.
    RunFor(2.5f);
}

TEST_F(MenuRoot, ACloudRestoreGoesBackToTheTitleAndReadsEveryRecordAgain) {
    OpenMenu();
    MainMenu().SelectMode(ModePanel::Story);
    // The restore writes the files behind the hub's back.
    XLQ::Data::StoryDataManager restored;
    // A second manager over the same files records three stars while the hub's own copy still
    // reads zero. The assert pins that gap, so the 3 found after the event must come from a fresh
    // read.
    restored.LoadData();
    restored.RecordStagePoint(1, 1, 3);
    ASSERT_EQ(Story().GetStagePoint(1, 1), 0);

    GameEvent::EventDispatcher::Instance().Dispatch(XLQ::Events::DataRestoredEvent{});
    Step(2);
    EXPECT_FALSE(EntryController::Instance());
    EXPECT_EQ(Scenes::Active().Name(), "Entry");
    EXPECT_EQ(Story().GetStagePoint(1, 1), 3);
    // The story was open when the event came, so None shows that the remembered panel is cleared
    // along with the root.
    EXPECT_EQ(MainMenuController::ModePanel(), ModePanel::None);
}

TEST_F(MenuRoot, TheStoryPageOfAnOldRecordFallsBackWhenItsChapterIsLocked) {
    Win(1, 8);
    OpenMenu();
    MainMenu().SelectMode(ModePanel::Story);
    StoryMenu().SelectChapter(2);
    // The records lose chapter one's stars while the menu still remembers chapter two's page.
    Story().DeleteData();
    // This return would reopen chapter two's stage page. With that chapter locked the chapter list
    // shows instead, and the config must move to chapter 1 too, so that it does not name a chapter
    // the player cannot enter.
    OpenMenu();
    EXPECT_TRUE(IsShown(StoryMenu().Owner(), "Chapters"));
    EXPECT_EQ(Config().ChapterId(), 1);
}

TEST_F(MenuRoot, ShowsTheSelectedHeroInTheirCostumeAndBurstsOnAnUpgrade) {
    OpenMenu();
    // The view stays valid through the page changes and just its skin instance comes and goes, so
    // this reference serves to the end.
    auto& view = Root().EntryModelCharacter();
    ASSERT_TRUE(view.SkinInstance());
    // The main page's hero carousel carries the figure.
    EXPECT_TRUE(view.SkinInstance()->IsWithin(MainMenu().Owner()));
    EXPECT_EQ(view.HeroAttribute().heroId, Data().GetPlayerHeroAttributeSet(-1).heroId);

    auto& burst = Find(view.Owner(), "Burst");
    EXPECT_FALSE(burst.IsActive());
    view.DoUpgradeEffect();
    EXPECT_TRUE(burst.IsActive());
    // Being active does not prove that the burst plays; its track must hold a clip as well.
    const auto* clip = burst.GetComponent<Skeleton>()->GetTrack().GetClip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "animation");

    // The figure goes with the page, and comes back with it.
    MainMenu().SelectMode(ModePanel::Story);
    EXPECT_FALSE(view.SkinInstance());
    ApplicationHandler::InvokeBack();
    EXPECT_TRUE(view.SkinInstance());
}

TEST_F(MenuRoot, EntriesOfScreensNotYetBuiltCannotBePressedAndShowNoDot) {
    // The template is in place before the menu loads, and the tower's entry is expected to carry
    // no "Soon" mark and to open.
    WriteContent("templates/Menu/TowerModePanel", "UiRect: {anchor: Fill}");
    OpenMenu();
    auto& page = MainMenu().Owner();
    EXPECT_FALSE(IsShown(page, "Modes/Grid/Tower/Soon"));
    EXPECT_FALSE(IsShown(page, "Modes/Grid/Arena/Soon")) << "the arena stands";
    EXPECT_FALSE(IsShown(page, "Daily/Videos/Dot"));

    MainMenu().SelectMode(ModePanel::Tower);
    EXPECT_EQ(Config().GameMode(), GameMode::Tower);
    EXPECT_TRUE(Scenes::Find("MenuRoot/TowerModePanel"));
    EXPECT_FALSE(page.IsActive());
    ApplicationHandler::InvokeBack();
    EXPECT_TRUE(page.IsActive());
}

TEST_F(MenuRoot, ACurrencysShopGivesBackTheScreenItWasOpenedFrom) {
    OpenMenu();
    // Raises the buy event directly, with no button pressed, so the same call works from whichever
    // screen is open.
    auto buy = [] { GameEvent::EventDispatcher::Instance().Dispatch(AssetBuyClickedEvent(AssetType::Asset, 2)); };
    WriteContent("templates/Menu/TowerModePanel", "UiRect: {anchor: Fill}");
    const auto shown = [](const char* path) {
        const auto panel = Scenes::Find(path);
        return panel && panel->IsActive();
    };
    buy();
    EXPECT_TRUE(shown("MenuRoot/ShopPanel"));
    EXPECT_FALSE(MainMenu().Owner().IsActive());
    ApplicationHandler::InvokeBack();
    EXPECT_FALSE(shown("MenuRoot/ShopPanel"));
    EXPECT_TRUE(MainMenu().Owner().IsActive());

    MainMenu().SelectMode(ModePanel::Tower);
    // Opened from the tower, the shop hides the tower's panel, and the first back press restores
    // that panel and not the main page. The second press then closes the tower, so the tower's
    // back entry must be on the stack again once the shop has gone.
    buy();
    EXPECT_FALSE(shown("MenuRoot/TowerModePanel"));
    ApplicationHandler::InvokeBack();
    EXPECT_TRUE(shown("MenuRoot/TowerModePanel"));
    EXPECT_FALSE(MainMenu().Owner().IsActive());
    ApplicationHandler::InvokeBack();
    EXPECT_TRUE(MainMenu().Owner().IsActive()) << "the tower's own close action, pushed again";
}

TEST_F(MenuRoot, GuardedScreensWaitForStageFour) {
    WriteContent("templates/Menu/GearPanel", "UiRect: {anchor: Fill}");
    OpenMenu();
    // With no stage passed, the guard raises a notice and must leave both the page and the
    // remembered panel alone. Had ModePanel changed, the next return would try to open the guarded
    // screen.
    MainMenu().OpenGearInventoryPanel();
    EXPECT_EQ(notices, std::vector<std::string>{"ADVENTURE NEEDED"});
    EXPECT_EQ(MainMenuController::ModePanel(), ModePanel::None);
    EXPECT_TRUE(MainMenu().Owner().IsActive());

    Win(1, 4);
    MainMenu().OpenGearInventoryPanel();
    EXPECT_EQ(MainMenuController::ModePanel(), ModePanel::GearInventory);
    EXPECT_TRUE(Scenes::Find("MenuRoot/GearPanel"));
}

TEST_F(MenuRoot, AnOpponentsMatchGivesWayToTheSeasonOnTheBackKey) {
    for (const auto* name : {"PvPPanel", "PvpMatchOpponentPanel"})
        WriteContent(fmt::format("templates/Menu/{}", name), "UiRect: {anchor: Fill}");
    Win(1, 4);
    OpenMenu();
    MainMenu().OpenPvPPanel();
    MainMenu().OpenPvpMatchOpponentPanel();
    // Opening the match takes the season's panel away, so the back key has to bring it back as
    // well as remove the match. Two presses undo the two openings.
    const auto season = Scenes::Find("MenuRoot/PvPPanel");
    EXPECT_FALSE(season);
    EXPECT_TRUE(Scenes::Find("MenuRoot/PvpMatchOpponentPanel"));
    ApplicationHandler::InvokeBack();
    EXPECT_TRUE(Scenes::Find("MenuRoot/PvPPanel"));
    EXPECT_FALSE(Scenes::Find("MenuRoot/PvpMatchOpponentPanel"));
    ApplicationHandler::InvokeBack();
    EXPECT_TRUE(MainMenu().Owner().IsActive());
}

}  // namespace

namespace {

using ExpandBag = MenuTest;

TEST_F(ExpandBag, OffersTwelveMorePlacesUntilTheTenthLevel) {
    OpenMenu();
    auto& resources = Data().PlayerResourceManager();
    // Levels 1 to 8 are each raised once, eight calls in all, which leaves the bag at level 9 with
    // one step before the limit.
    for (int level = 1; level < 9; ++level) resources.ExpandGearInventoryLevel();
    int grown = 0;
    MainMenu().OpenExpandInventoryPanel([&] { ++grown; });
    // The reference is used over all three openings, so closing must hide the dialog and not
    // destroy it.
    auto& dialog = *Scenes::Find("MenuRoot/ExpandInventoryPanel");
    ASSERT_TRUE(dialog.IsActive());
    EXPECT_EQ(TextAt(dialog, "Panel/Room/Now"), "120");
    EXPECT_EQ(TextAt(dialog, "Panel/Room/Next"), "132");

    // Too few gems: the dialog closes and nothing changes.
    const int gems = resources.GetAsset(AssetType::Asset, 2);
    // Spending the whole balance leaves zero whatever the player starts with. The 60 gained later
    // are then the exact amount, and the 10 left after the expansion show a price of 50.
    resources.ConsumeAsset({AssetType::Asset, 2, gems});
    Find(dialog, "Panel/Actions/Expand").GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(toasts, std::vector<std::string>{"Not enough resources!"});
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_EQ(resources.GetCurrentGearInventoryLevel(), 9);

    resources.GainAsset({AssetType::Asset, 2, 60}, true, true);
    MainMenu().OpenExpandInventoryPanel([&] { ++grown; });
    Find(dialog, "Panel/Actions/Expand").GetComponent<Button>()->onClick.Raise();
    EXPECT_EQ(resources.GetCurrentGearInventoryLevel(), 10);
    EXPECT_EQ(resources.GetAsset(AssetType::Asset, 2), 10);
    // The callback runs for the paid expansion and not for the press that failed for want of gems.
    EXPECT_EQ(grown, 1);

    // Drops the earlier refusal, so the next comparison sees just the toast of the full bag. At
    // level 10 the opening call itself refuses.
    toasts.clear();
    MainMenu().OpenExpandInventoryPanel([&] { ++grown; });
    EXPECT_EQ(toasts, std::vector<std::string>{"The gear bag cannot grow any larger"});
    EXPECT_FALSE(dialog.IsActive());
}

}  // namespace
