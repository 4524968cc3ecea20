/*
 * Tests the daily quest panel against the quest records: progress is fed to the manager, the panel
 * is opened through the main menu, rows are claimed, and both the texts and the records are read
 * back. A quest climbs through steps, and a claim pays the reached step, raises the quest's level
 * and counts toward the day's own quest and the week. The clock is moved in jumps by GoTo, or runs
 * on with the frames in RunFor. The row helpers need Open to have run first.
 */
#include <gmock/gmock.h>

#include "MenuFixture.h"
#include "core/input/ApplicationHandler.h"
#include "core/widgets/AssetSlotView.h"
#include "data/quests/DailyQuestConfig.h"
#include "data/quests/DailyQuestManager.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "menu/quest/DailyQuestPanel.h"
#include "menu/quest/QuestSlotView.h"

using namespace Engine;
using XLQ::Data::Quest::QuestId;
using XLQ::Entry::Quest::DailyQuestPanel;
using XLQ::Entry::Quest::QuestSlotView;

namespace {

class QuestPanel : public MenuTest {
protected:
    QuestPanel() { OpenMenu(); }

    // Goes through the menu each time, so the check for a new day or week made on opening runs
    // again. The step gives the rows a frame to settle before they are read.
    DailyQuestPanel& Open() {
        MainMenu().OpenDailyQuestPanel();
        Step();
        return Panel();
    }
    static DailyQuestPanel& Panel() {
        return MainMenu().LoadPopupPanel<DailyQuestPanel>(XLQ::Entry::MainMenuController::DAILY_QUEST_PANEL);
    }
    static XLQ::Data::Quest::DailyQuestManager& Quests() { return Data().DailyQuestManager(); }
    static const XLQ::Data::Quest::QuestConfig& Config(QuestId id) {
        return ConfigAssetRegistry::DailyQuestConfig()->GetQuestConfig(id);
    }
    static QuestSlotView& Row(QuestId id) { return *Panel().Row(id); }
    static std::string Content(QuestId id) { return TextAt(Row(id).Owner(), "Content"); }
    static bool Claimable(QuestId id) { return IsShown(Row(id).Owner(), "Claim"); }
    static int RewardShown(QuestId id) { return std::stoi(TextAt(Row(id).AssetSlot()->Owner(), "Amount")); }
    static int Gold() { return Data().PlayerResourceManager().GetAsset(AssetType::Asset, 1); }
    // Calls the row's handler directly, so a claim can be tried even while the row shows no claim
    // button.
    static void Claim(QuestId id) { Row(id).OnAcquireReward(); }
    /// Moves the wall clock to that time of the day, `days` later.
    static void GoTo(int days, int hour, int minute = 0, int second = 0) {
        // The target is counted from the start of the current day, so it does not depend on the
        // present hour. Calls add up: one day and then six more is a week after the start. The
        // time asked for must not lie before now, or the difference would be negative.
        const auto now = TimeHelper::Now();
        const auto target = TimeHelper::StartDayOfMoment(now) + std::chrono::days(days) + std::chrono::hours(hour) +
                            std::chrono::minutes(minute) + std::chrono::seconds(second);
        Clock::Advance(target - now);
    }
};

TEST_F(QuestPanel, RowsShowTheirProgressTowardTheNextStepAndLiftWhatCanBeClaimed) {
    Quests().GainQuestProcess(QuestId::KillEnemy, 7);
    Open();
    EXPECT_EQ(Content(QuestId::KillEnemy), "Defeat enemies (7/20)");
    EXPECT_TRUE(IsShown(Row(QuestId::KillEnemy).Owner(), "Busy"));
    EXPECT_FALSE(Claimable(QuestId::KillEnemy));

    // 7 and 20 make 27, yet the row shows 20/20, as the text is capped at the step. The gain goes
    // to the manager, so the open panel is then told to refresh.
    Quests().GainQuestProcess(QuestId::KillEnemy, 20);
    Panel().UpdateQuestStatus();
    EXPECT_EQ(Content(QuestId::KillEnemy), "Defeat enemies (20/20)");
    EXPECT_TRUE(Claimable(QuestId::KillEnemy));
    EXPECT_FALSE(IsShown(Row(QuestId::KillEnemy).Owner(), "Busy"));
    EXPECT_EQ(Row(QuestId::KillEnemy).Owner().SiblingIndex(), 0) << "a claimable row goes to the top";
    // The quest that counts the others' claims has a place of its own.
    EXPECT_EQ(Row(QuestId::FinishDailyChallenge).Owner().Parent()->Name(), "Special");
}

TEST_F(QuestPanel, AClaimPaysTheStepCountsForTheDayAndTheWeekAndMovesTheRewardOn) {
    Quests().GainQuestProcess(QuestId::ClearTower, 1);
    Open();
    ASSERT_EQ(RewardShown(QuestId::ClearTower), 400);
    const int gold = Gold();
    Claim(QuestId::ClearTower);
    EXPECT_EQ(Gold(), gold + 400);
    EXPECT_EQ(shownRewards, (std::vector<Shown>{{1, false}}));
    EXPECT_EQ(Quests().GetQuestItemData(QuestId::ClearTower).AchievedLevel(), 1);
    // One claim moves three counters by one: the quest's own level, the progress of the day's own
    // quest, and the week.
    EXPECT_EQ(Quests().GetQuestProcess(QuestId::FinishDailyChallenge), 1);
    EXPECT_EQ(Quests().GetWeeklyProcess().Process(), 1);
    // A claim does not use up progress: the 1 stays and is now measured against the next step, 3.
    EXPECT_EQ(Content(QuestId::ClearTower), "Win tower floors (1/3)");
    EXPECT_FALSE(Claimable(QuestId::ClearTower));
    // The icon shows what the next step pays, not the step just claimed.
    EXPECT_EQ(RewardShown(QuestId::ClearTower), 2);

    // A second press before the next step is reached pays nothing.
    Claim(QuestId::ClearTower);
    EXPECT_EQ(Quests().GetQuestItemData(QuestId::ClearTower).AchievedLevel(), 1);
    EXPECT_EQ(shownRewards.size(), 1u);
}

TEST_F(QuestPanel, TheLastStepLeavesTheRowDoneAtTheBottomAndClaimsNoMore) {
    Quests().GainQuestProcess(QuestId::ClaimVideoReward, 1);
    // A second row that can be claimed gives the list an order to test, as the finished row must
    // sink below it to the last index.
    Quests().GainQuestProcess(QuestId::KillEnemy, 20);
    Open();
    Claim(QuestId::ClaimVideoReward);
    auto& row = Row(QuestId::ClaimVideoReward);
    EXPECT_TRUE(IsShown(row.Owner(), "Done"));
    EXPECT_FALSE(Claimable(QuestId::ClaimVideoReward));
    EXPECT_EQ(Content(QuestId::ClaimVideoReward), "Claim the daily login gift (1/1)");
    EXPECT_TRUE(IsShown(row.AssetSlot()->Owner(), "Tick"));
    EXPECT_EQ(row.Owner().SiblingIndex(), row.Owner().Parent()->ChildCount() - 1);

    Claim(QuestId::ClaimVideoReward);
    EXPECT_EQ(shownRewards.size(), 1u);
    EXPECT_EQ(Quests().GetWeeklyProcess().Process(), 1);
}

TEST_F(QuestPanel, ClaimingTheDaysOwnQuestLogsItAndAddsNothingToTheWeek) {
    Quests().GainQuestProcess(QuestId::FinishDailyChallenge, 3);
    Open();
    Claim(QuestId::FinishDailyChallenge);
    EXPECT_EQ(Quests().GetQuestItemData(QuestId::FinishDailyChallenge).AchievedLevel(), 1);
    // Still 3 and not 4: the day's own quest must not count its own claim, or claiming it would
    // feed its next step.
    EXPECT_EQ(Quests().GetQuestProcess(QuestId::FinishDailyChallenge), 3);
    EXPECT_EQ(Quests().GetWeeklyProcess().Process(), 0);
    EXPECT_EQ(shownRewards.size(), 1u);
}

TEST_F(QuestPanel, WeeklyRewardsOpenAtEverySixClaimedSteps) {
    // 13 points pass the marks at 6 and 12 but not the one at 18, so two levels are open. The bar
    // is full at 36, six levels in all.
    Quests().GainWeekProgress(13);
    auto& panel = Open();
    EXPECT_EQ(panel.ClaimableWeekLevels(), 2);
    EXPECT_EQ(TextAt(panel.Owner(), "Panel/Week/Bar/Label"), "(13/36)");
    EXPECT_NEAR(Find(panel.Owner(), "Panel/Week/Bar/Fill").GetComponent<UiImage>()->FillAmount(), 13.0f / 36, 1e-4);
    auto& claim = *Find(panel.Owner(), "Panel/Week/Claim").GetComponent<Button>();
    EXPECT_TRUE(claim.IsInteractable());
    EXPECT_TRUE(IsShown(panel.Owner(), "Panel/Week/Rewards/Slot1/Highlight"));
    EXPECT_TRUE(IsShown(panel.Owner(), "Panel/Week/Rewards/Slot2/Highlight"));
    EXPECT_FALSE(IsShown(panel.Owner(), "Panel/Week/Rewards/Slot3/Highlight"));

    const int gold = Gold();
    panel.ClaimWeekReward();
    panel.ClaimWeekReward();
    panel.ClaimWeekReward();
    // The first two calls pay 1500 gold together; the third finds no reached level and must change
    // nothing.
    EXPECT_EQ(Gold(), gold + 1500);
    EXPECT_EQ(Quests().GetWeeklyProcess().AchievedLevel(), 2);
    EXPECT_EQ(shownRewards.size(), 2u) << "the third level is not reached";
    EXPECT_TRUE(IsShown(panel.Owner(), "Panel/Week/Rewards/Slot2/Tick"));
    EXPECT_FALSE(IsShown(panel.Owner(), "Panel/Week/Rewards/Slot2/Highlight"));
    EXPECT_FALSE(claim.IsInteractable());
}

TEST_F(QuestPanel, OpeningOnANewDayEmptiesTheDayAndOnANewWeekTheWeekToo) {
    Quests().GainQuestProcess(QuestId::KillEnemy, 30);
    Quests().GainWeekProgress(7);
    Open();
    // Closed first, so that the next Open is a real opening, which is when the records are
    // compared with the new day.
    MainMenu().LoadPanel(XLQ::Entry::MainMenuController::DAILY_QUEST_PANEL).SetActive(false);

    GoTo(1, 10);  // Tuesday
    Open();
    EXPECT_EQ(Content(QuestId::KillEnemy), "Defeat enemies (0/20)");
    EXPECT_EQ(Quests().GetWeeklyProcess().Process(), 7);
    Panel().Owner().SetActive(false);

    // From Tuesday, six days on is the next Monday. The 7 points that outlived the change of day
    // must now be gone.
    GoTo(6, 10);  // the Monday after
    Open();
    EXPECT_EQ(Quests().GetWeeklyProcess().Process(), 0);
}

TEST_F(QuestPanel, TheCountdownsReachMidnightAndCheckInAgain) {
    Quests().GainQuestProcess(QuestId::KillEnemy, 30);
    // Starts two seconds before midnight. Running 1.5 leaves half a second of the old day, and two
    // more go 1.5 past midnight. The panel stays open throughout, so the countdown itself has to
    // bring about the reset.
    GoTo(0, 23, 59, 58);
    auto& panel = Open();
    EXPECT_EQ(TextAt(panel.Owner(), "Panel/Daily/Countdown"),
              "<color=#FFC300FF>00:00:02s</color> until the Daily Challenge refresh");
    // Monday late: the week ends on Sunday at 00:00.
    EXPECT_EQ(TextAt(panel.Owner(), "Panel/Week/Countdown"),
              "<color=#FFC300FF>5 days 00:00:02s</color> until the Weekly Challenge refresh");
    RunFor(1.5f);
    EXPECT_EQ(Content(QuestId::KillEnemy), "Defeat enemies (20/20)") << "not yet midnight";
    RunFor(2);
    EXPECT_EQ(Content(QuestId::KillEnemy), "Defeat enemies (0/20)");
    // A whole new day to go.
    EXPECT_THAT(TextAt(panel.Owner(), "Panel/Daily/Countdown"), testing::StartsWith("<color=#FFC300FF>2"));
}

TEST_F(QuestPanel, TheBackKeyClosesIt) {
    auto& panel = Open();
    ASSERT_TRUE(panel.Owner().IsActive());
    ApplicationHandler::InvokeBack();
    EXPECT_FALSE(panel.Owner().IsActive());
}

}  // namespace
