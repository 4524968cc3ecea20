/*
 * Tests the daily login and video reward panels with a quick ad network, so a video can load, play
 * and pay within a few seconds. Claims go through the panels, and the results are read from gold,
 * the reward records, the toasts and the notify events that the constructor starts to collect. A
 * paid claim closes its panel, so a test opens it again to see the new state; the same panel comes
 * back, and references taken earlier stay in use. The clock is moved by whole days to reach the
 * next reward.
 */
#include <gmock/gmock.h>

#include "MenuFixture.h"
#include "core/events/EventDispatcher.h"
#include "core/events/NotifyEvents.h"
#include "core/widgets/AssetSlotView.h"
#include "data/quests/DailyQuestManager.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/rewards/RewardDataManager.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "menu/rewards/DailyLoginPanel.h"
#include "menu/rewards/DayRewardSlotView.h"
#include "menu/rewards/VideoRewardPanel.h"
#include "menu/rewards/VideoRewardUnit.h"
#include "online/AdsManager.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/AdView.h"

using namespace Engine;
using XLQ::Data::Quest::QuestId;
using XLQ::Entry::MainMenuController;
using XLQ::Entry::Rewards::DailyLoginPanel;
using XLQ::Entry::Rewards::VideoRewardPanel;
using XLQ::Notification::NotifyEvent;
using XLQ::Notification::NotifyType;

namespace {

class RewardPanels : public MenuTest {
protected:
    RewardPanels() {
        StartQuickAds();
        GameEvent::EventDispatcher::Instance().AddListener<NotifyEvent>(
            this, [this](const NotifyEvent& event) { notified.push_back(event.notifyType); });
        OpenMenu();
    }

    static XLQ::Data::RewardDataManager& Timed() { return Data().RewardDataManager(); }
    static int Gold() { return Data().PlayerResourceManager().GetAsset(AssetType::Asset, 1); }
    static void Days(int days) { Clock::Advance(std::chrono::days(days)); }

    DailyLoginPanel& OpenLogin() {
        MainMenu().OpenDailyRewardPanel();
        Step();
        return MainMenu().LoadPopupPanel<DailyLoginPanel>(MainMenuController::DAILY_LOGIN_PANEL);
    }
    /// Which days look claimed, as a string of 0 and 1 from day 1.
    static std::string Claimed(DailyLoginPanel& panel) {
        std::string days;
        for (const auto& slot : panel.DaySlots()) days += slot->IsClaimed() ? '1' : '0';
        return days;
    }

    VideoRewardPanel& OpenVideos() {
        MainMenu().OpenVideoRewardPanel();
        Step();
        return MainMenu().LoadPopupPanel<VideoRewardPanel>(MainMenuController::VIDEO_REWARD_PANEL);
    }
    /// Plays the showing video to its end and closes it; the answer comes a frame later.
    void WatchToTheEnd() {
        // Just past the three seconds after which a video earns its reward. A video must be
        // showing, or there is no view to close.
        RunFor(3.1f);
        GetSystem<Services::Ads::AdNetwork>()
            .Showing()
            ->View()
            ->GetComponentInChildren<Services::Ads::AdView>()
            ->Close();
        Step(3);
    }
    static bool Watchable(VideoRewardPanel& panel, int index) {
        // `index` counts from 1, as the panel's own calls do, while the list starts at 0.
        return panel.Units()[index - 1]->WatchButton().IsInteractable();
    }

    std::vector<NotifyType> notified;
};

TEST_F(RewardPanels, ANewPlayerClaimsDayOneOnceADay) {
    auto& panel = OpenLogin();
    EXPECT_EQ(panel.HighlightedDay(), 1);
    EXPECT_EQ(Claimed(panel), "0000000");
    const int gold = Gold();

    panel.DaySlots()[0]->ClaimLoginReward();
    EXPECT_EQ(Gold(), gold + 2000);
    EXPECT_EQ(shownRewards, (std::vector<Shown>{{1, false}}));
    EXPECT_FALSE(panel.Owner().IsActive()) << "the panel makes way for the reward";
    EXPECT_EQ(notified, std::vector<NotifyType>{NotifyType::DailyReward});
    EXPECT_EQ(Data().DailyQuestManager().GetQuestProcess(QuestId::ClaimVideoReward), 1);

    OpenLogin();
    // 0 means that no day is due, while the slots still show day one as claimed.
    EXPECT_EQ(panel.HighlightedDay(), 0);
    EXPECT_EQ(Claimed(panel), "1000000");
    // Seven slots and the panel's own claim make the eight refusals counted below, and none of
    // them may pay.
    for (const auto& slot : panel.DaySlots()) slot->ClaimLoginReward();
    panel.ClaimToday();
    EXPECT_EQ(toasts, std::vector<std::string>(8, "There is no daily reward at the moment"));
    EXPECT_EQ(Gold(), gold + 2000);
    EXPECT_FALSE(Find(panel.Owner(), "Panel/Claim").GetComponent<Button>()->IsInteractable());
}

TEST_F(RewardPanels, TheCycleTakesTheNextDayWhateverDaysWereMissed) {
    // Missed days cost nothing: with day 3 claimed two days ago, day 4 is due. After day 7 the
    // cycle starts over, with day 1 due and no slot marked.
    const struct {
        int lastDay, daysAgo, next;
        const char* claimed;
    } cases[] = {{3, 2, 4, "1110000"}, {7, 3, 1, "0000000"}, {6, 1, 7, "1111110"}};
    for (const auto& [lastDay, daysAgo, next, claimed] : cases) {
        Timed().DeleteData();
        for (int day = 1; day <= lastDay; ++day) {
            Timed().ClaimDailyReward(day, TimeHelper::Now());
            Days(1);
        }
        // The loop lets a day pass after each claim, so the last claim already lies one day back
        // and the rest is added here: for a `daysAgo` of 2 that is 1 + 1.
        Days(daysAgo - 1);
        auto& panel = OpenLogin();
        EXPECT_EQ(panel.HighlightedDay(), next) << "last day " << lastDay;
        EXPECT_EQ(Claimed(panel), claimed) << "last day " << lastDay;
        // Slots start at 0, so index `next` is the day after the due one: 4 gives day 5. The
        // remainder turns 7 into index 0, which is day 1.
        panel.DaySlots()[next % 7]->ClaimLoginReward();  // the day after the due one
        EXPECT_EQ(Timed().LastDailyRewardDay(), lastDay) << "only the due day can be claimed";
        panel.Owner().SetActive(false);
    }
}

TEST_F(RewardPanels, VideosArePaidInOrderAndStartAgainOnANewDay) {
    RunFor(1.2f);  // the first video loads
    auto& panel = OpenVideos();
    EXPECT_TRUE(Watchable(panel, 1));
    EXPECT_FALSE(Watchable(panel, 2));
    panel.OnWatchVideoRewardIndex(2);
    EXPECT_EQ(toasts, std::vector<std::string>{"Please come back tomorrow for more reward!"});

    const int gold = Gold();
    panel.OnWatchVideoRewardIndex(1);
    // A refusal would add a second toast, so a count that is still 1 shows that the video was
    // accepted.
    ASSERT_EQ(toasts.size(), 1u) << toasts.back();
    WatchToTheEnd();
    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_EQ(Timed().DailyWatchVideoReward(), 1);
    EXPECT_EQ(shownRewards, (std::vector<Shown>{{2, false}}));
    EXPECT_THAT(notified, testing::Contains(NotifyType::VideoReward));
    EXPECT_FALSE(panel.Owner().IsActive());

    OpenVideos();
    EXPECT_FALSE(Watchable(panel, 1));
    EXPECT_TRUE(Watchable(panel, 2));
    for (const auto& slot : panel.Units()[0]->RewardSlots()) EXPECT_TRUE(IsShown(slot->Owner(), "Tick"));

    // A video closed early pays nothing.
    RunFor(1.2f);
    // Another video had to load first, hence the wait above. This one is closed after one second,
    // short of the three it needs, so the counter stays at 1.
    panel.OnWatchVideoRewardIndex(2);
    RunFor(1);
    GetSystem<Services::Ads::AdNetwork>().Showing()->View()->GetComponentInChildren<Services::Ads::AdView>()->Close();
    Step(3);
    EXPECT_EQ(toasts.back(), "Failed to show video");
    EXPECT_EQ(Timed().DailyWatchVideoReward(), 1);

    panel.Owner().SetActive(false);
    Days(1);
    OpenVideos();
    EXPECT_EQ(panel.WatchedCounter(), 0);
    EXPECT_TRUE(Watchable(panel, 1));
}

TEST_F(RewardPanels, AVideoThatIsNotReadyIsRefused) {
    auto& panel = OpenVideos();  // nothing has loaded yet
    // Opening the panel runs a single step, well short of the one-second load, so the press finds
    // no video and the counter must stay at 0.
    panel.OnWatchVideoRewardIndex(1);
    EXPECT_EQ(toasts, std::vector<std::string>{"Video Reward is not available at the moment!"});
    EXPECT_EQ(Timed().DailyWatchVideoReward(), 0);
}

}  // namespace
