/*
 * Drives the story page from its chapter list to its stages and checks what the player would see
 * there. Each test starts with the menu open on the story mode, writes progress into the stage
 * records with Win or RecordStagePoint, then selects a chapter or stage through the controller.
 * Results are read back from three sides: objects found by path under the panel, the mission held
 * in Config(), and the lists of toasts, notices and shown rewards. Progress has to be recorded
 * before the chapter is selected, because the selection picks the stage and the checks follow it.
 */
#include "MenuFixture.h"
#include "core/input/ApplicationHandler.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/content/Content.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "menu/story/BtnStoryMission.h"
#include "menu/story/MissionInfoView.h"
#include "menu/story/MissionSelectionController.h"

using namespace Engine;
using XLQ::Entry::Story::MissionStatus;
using XLQ::Entry::Story::StoryModeController;

namespace {

// The constructor runs before each test body, so the tests begin on the story page of a player
// without wins. The menu has to be open before a mode can be selected on it.
class StoryPage : public MenuTest {
protected:
    StoryPage() {
        OpenMenu();
        MainMenu().SelectMode(ModePanel::Story);
    }

    // The controller sits on the page's root object, so the paths in these tests start just below
    // that root.
    SceneObject& Panel() { return Menu().Owner(); }
    static StoryModeController& Menu() { return StoryMenu(); }
    // Tells only how the list entry looks. Whether the chapter really opens is a separate
    // question, answered by SelectChapter.
    bool ChapterLooksLocked(int chapter) {
        return IsShown(Panel(), fmt::format("Chapters/List/Viewport/Content/Chapter{}/Lock", chapter));
    }
    // Raises the click event itself, without pointer input. The path must lead to an object with a
    // Button, as the component is used unchecked.
    void Press(std::string_view path) { Find(Panel(), path).GetComponent<Button>()->onClick.Raise(); }
};

TEST_F(StoryPage, ANewPlayerSeesTheChaptersAndOnlyTheFirstStageOpen) {
    EXPECT_TRUE(IsShown(Panel(), "Chapters"));
    EXPECT_FALSE(ChapterLooksLocked(1));
    EXPECT_TRUE(ChapterLooksLocked(2));
    // 36 is twelve stages with three stars each.
    EXPECT_EQ(TextAt(Panel(), "Chapters/List/Viewport/Content/Chapter1/Count"), "0/36");

    Menu().SelectChapter(1);
    EXPECT_EQ(Config().MissionId(), 1);
    EXPECT_EQ(Menu().MissionButton(1)->Status(), MissionStatus::Select);
    // With nothing passed, stage 1 is the chosen one and the other eleven are locked.
    for (int stage = 2; stage <= 12; ++stage)
        EXPECT_EQ(Menu().MissionButton(stage)->Status(), MissionStatus::Lock) << "stage " << stage;

    // A refused choice has two effects to check: the toast appears, and the mission chosen before
    // stays in Config().
    Menu().SelectMission(2);
    EXPECT_EQ(toasts, std::vector<std::string>{"Win the previous stage first"});
    EXPECT_EQ(Config().MissionId(), 1);
}

TEST_F(StoryPage, AChapterOpensOnTheFirstStageNotYetPassed) {
    // The stage chosen is the one after the last passed, held at 12: 3 passed gives 4, 11 gives
    // 12, and 12 still gives 12 as there is no later stage in the chapter.
    const struct { int passed, chosen; } cases[] = {{0, 1}, {3, 4}, {11, 12}, {12, 12}};
    for (const auto& [passed, chosen] : cases) {
        // The cases share one player, so the records are wiped first; otherwise the wins of one
        // case would count in the next.
        Story().DeleteData();
        Win(1, passed, 1);
        Menu().SelectChapter(1);
        EXPECT_EQ(Config().MissionId(), chosen) << passed << " passed";
        EXPECT_EQ(Menu().LastSelectedMissionButton()->StageId(), chosen);
        Menu().BackToChapterSelectionPanel();
    }
}

TEST_F(StoryPage, StageButtonsShowTheStarsWon) {
    Story().RecordStagePoint(1, 1, 3);
    Story().RecordStagePoint(1, 2, 1);
    Menu().SelectChapter(1);
    // Stage 3 has no record and stands for the zero case, where no star may be lit.
    const struct { int stage, stars; } cases[] = {{1, 3}, {2, 1}, {3, 0}};
    for (const auto& [stage, stars] : cases) {
        auto& button = Menu().MissionButton(stage)->Owner();
        // Stars light from the left: stage 2 with one star has Star1 lit, and Star2 and Star3
        // dark.
        for (int star = 1; star <= 3; ++star)
            EXPECT_EQ(IsShown(button, fmt::format("Stars/Star{}/Lit", star)), star <= stars) << stage << "/" << star;
    }
    // Two stages are passed, so the chapter opened on the third. One star is enough to pass a
    // stage.
    EXPECT_EQ(Config().MissionId(), 3);
}

TEST_F(StoryPage, ANextChapterOpensAtTwentyFourStarsAndStopsLookingLocked) {
    // Seven wins give 21 stars, and the 2 of stage 8 make 23, one below the limit.
    Win(1, 7);
    Story().RecordStagePoint(1, 8, 2);  // 23 stars
    Menu().SelectChapter(2);
    EXPECT_EQ(notices, std::vector<std::string>{"CHAPTER LOCKED"});
    EXPECT_TRUE(IsShown(Panel(), "Chapters"));

    // The list was made while chapter two was closed; a stage later, it is open.
    Story().RecordStagePoint(1, 8, 3);
    // Stage 8 now counts 3, so the chapter has 21 + 3 = 24 stars. The page must be left and
    // entered again for the list to show it.
    ApplicationHandler::InvokeBack();  // The notice,
    ApplicationHandler::InvokeBack();  // and the story.
    MainMenu().SelectMode(ModePanel::Story);
    EXPECT_FALSE(ChapterLooksLocked(2));
    EXPECT_EQ(TextAt(Panel(), "Chapters/List/Viewport/Content/Chapter2/Count"), "0/36");
    Menu().SelectChapter(2);
    EXPECT_EQ(Config().ChapterId(), 2);
    EXPECT_EQ(TextAt(Panel(), "Stages/Heading/Name"), "The Flooded Caves");
}

// The first story stage starts straight after the intro movie, before the story page was ever shown.
TEST_F(StoryPage, AfterTheFirstRunStageThePageNamesItsChapter) {
    // Leaves the story page that the constructor opened, so that the movie's end is handled from
    // the main menu.
    ApplicationHandler::InvokeBack();
    Root().OnFinishStoryMovie();
    RunFor(2.5f);
    // An assertion that stops the test, since the return to the menu below means nothing unless
    // the stage was really entered.
    ASSERT_EQ(Scenes::Active().Name(), "Gameplay");
    // The result is written straight into the records instead of playing the stage.
    Story().RecordStagePoint(1, 1, 2);

    OpenMenu();
    MainMenu().SelectMode(ModePanel::Story);
    // No chapter is selected in this test: the page comes up on the stages by itself, and its
    // heading must be filled in all the same.
    EXPECT_TRUE(IsShown(Panel(), "Stages"));
    EXPECT_EQ(TextAt(Panel(), "Stages/Heading/Number"), "Chapter <color=red>1</color>");
    EXPECT_EQ(TextAt(Panel(), "Stages/Heading/Name"), "The Bamboo Hills");
    EXPECT_EQ(TextAt(Panel(), "Stages/Info/Title"), "Stage 1-1");
}

TEST_F(StoryPage, TheStarBarGrowsWithTheChaptersStars) {
    const struct {
        int stages;
        float width;
    } cases[] = {{0, 0}, {6, 688 / 2.0f}, {12, 688}};
    // The width follows the share of the 36 stars: 6 stages make 18 stars, half of them, so 344 of
    // the full 688.
    for (const auto& [stages, width] : cases) {
        Story().DeleteData();
        Win(1, stages);
        Menu().SelectChapter(1);
        auto& bar = *Find(Panel(), "Stages/Map/Progress/Track/Fill").GetComponent<UiRect>();
        EXPECT_FLOAT_EQ(bar.OwnSize().x, width) << stages * 3 << " stars";
        Menu().BackToChapterSelectionPanel();
    }
}

TEST_F(StoryPage, AMilestoneIsClaimedOnceAndOnlyWhenReached) {
    // Nine stars reach the first milestone exactly, while the second needs 18.
    Win(1, 3);  // 9 stars
    Menu().SelectChapter(1);
    const auto milestone = [&](int index) { return fmt::format("Stages/Map/Progress/Milestone{}", index); };
    EXPECT_TRUE(IsShown(Panel(), milestone(1) + "/Waiting"));
    EXPECT_FALSE(IsShown(Panel(), milestone(2) + "/Waiting"));
    auto& resources = Data().PlayerResourceManager();
    // Taken before the claim, so the checks compare the change in gold and do not depend on what
    // the wins paid.
    const int gold = resources.GetAsset(AssetType::Asset, 1);

    Press(milestone(1));
    EXPECT_EQ(resources.GetAsset(AssetType::Asset, 1), gold + 2000);
    EXPECT_TRUE(Story().IsClaimedStarRewardAtMilestone(1, 9));
    EXPECT_TRUE(IsShown(Panel(), milestone(1) + "/Tick"));
    EXPECT_FALSE(IsShown(Panel(), milestone(1) + "/Waiting"));

    // Neither press may pay: the first milestone is already claimed and the second is not reached.
    // The gold therefore stays at one reward of 2000.
    Press(milestone(1));
    Press(milestone(2));
    EXPECT_EQ(resources.GetAsset(AssetType::Asset, 1), gold + 2000);
    EXPECT_FALSE(Story().IsClaimedStarRewardAtMilestone(1, 18));
    // Three presses leave two entries. The claim showed 3 rewards, the unreached milestone showed
    // its 4 as a preview, and pressing the claimed one showed nothing.
    EXPECT_EQ(shownRewards, (std::vector<Shown>{{3, false}, {4, true}})) << "a claim, then a preview";
}

TEST_F(StoryPage, TheInfoBoxListsOnlyTheTargetsOfTheChosenStage) {
    Win(1, 5);
    Menu().SelectChapter(1);
    // Stage 6 can be chosen because the five before it are passed.
    Menu().SelectMission(6);  // Kills 1, LifeUsed 1, Time 210
    auto& box = Panel();
    EXPECT_EQ(TextAt(box, "Stages/Info/Title"), "Stage 1-6");
    EXPECT_TRUE(IsShown(box, "Stages/Info/Targets/Time"));
    EXPECT_TRUE(IsShown(box, "Stages/Info/Targets/Kill"));
    EXPECT_FALSE(IsShown(box, "Stages/Info/Targets/Soul"));
    EXPECT_FALSE(IsShown(box, "Stages/Info/Targets/Token"));
    // 210 seconds are 3 minutes and 30 seconds.
    EXPECT_EQ(TextAt(box, "Stages/Info/Targets/Time/Label"), "Finish within 00:03:30");
    EXPECT_EQ(TextAt(box, "Stages/Info/Targets/Kill/Label"), "Defeat 1 foe");
    // The chosen stage is marked Select, while a passed one that is not chosen stays Available.
    EXPECT_EQ(Menu().MissionButton(6)->Status(), MissionStatus::Select);
    EXPECT_EQ(Menu().MissionButton(1)->Status(), MissionStatus::Available);
}

// A chapter's stages open one by one, ahead of the levels that are built: an opened stage without its level says so
// and leaves the player on the page.
TEST_F(StoryPage, StagesPastTheLastOfTheStoryAreComingSoon) {
    Win(1, 12);
    Win(2, 12);
    Win(3, 12);
    Win(4, 12);
    Menu().SelectChapter(4);
    // The toast for a locked stage does not apply here, since stage 12 is passed. The answer is a
    // notice, and the mission stays on 12, where the fully passed chapter opened.
    Menu().SelectMission(13);
    EXPECT_EQ(notices, std::vector<std::string>{"STAGE UNAVAILABLE"});
    EXPECT_EQ(Config().MissionId(), 12);
}

}  // namespace
