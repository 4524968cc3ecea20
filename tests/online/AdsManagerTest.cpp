/*
 * Tests the ads manager against the ad network with short clips in place of real ones. The fixture
 * sets the loading and watching times, spawns the manager, and collects the answers to a show
 * request in one string. Most tests let a video load, show it, close its frame and step on until
 * the answer arrives, so the run times are chosen just above or below the configured seconds.
 * Interstitials also depend on the clock, which is moved forward by hand. A second fixture has no
 * manager in its scene and covers requests made without one.
 */
#include "online/AdsManager.h"

#include <cstdio>
#include <functional>

#include "core/events/EventDispatcher.h"
#include "core/events/NotifyEvents.h"
#include "core/input/ApplicationHandler.h"
#include "data/save/DataLinks.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/UiText.h"
#include "online/OnlineLinks.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/AdView.h"
#include "support/EngineTest.h"

using namespace Engine;
using Services::Ads::AdNetwork;
using Services::Ads::AdView;

namespace {

class AdsManagerTest : public EngineTest {
protected:
    // The component types must be registered before the templates and the spawned object can name
    // them.
    AdsManagerTest()
        : EngineTest(ComponentTypes()
                         .Add<AdsManager>("AdsManager")
                         .Add<AdView>("AdView")
                         .Add<UiText>("UiText")
                         .Add<ApplicationHandler>("ApplicationHandler")) {
        // Written before the manager is spawned, so that it starts with these times: a video loads
        // in 1 second, and a reward needs 3 seconds of watching.
        DataFolder::Write("settings.yaml", "adLoadSeconds: 1\nadRewardSeconds: 3\nadInterstitialSeconds: 2");
        const auto clip = "AdView: {countdown: Count, closeButton: Close}\nchildren: {Count: {UiText: {}}, Close: {}}";
        WriteContent("templates/Ads/RewardedVideo", clip);
        WriteContent("templates/Ads/Interstitial", clip);
        GameEvent::EventDispatcher::Instance().AddListener<XLQ::Notification::NotifyEvent>(
            this, [this](const XLQ::Notification::NotifyEvent& event) {
                // Counts this one kind of notice, since other kinds travel through the same event.
                if (event.notifyType == XLQ::Notification::NotifyType::VideoReward) ++videoNotices;
            });
        Spawn("AdsManager: {}\nApplicationHandler: {}")->KeepAcrossScenes();
        Step();
    }

    /// Asks for a video whose answers are written into `answers`.
    void ShowVideo() {
        // The answers are appended, so the string shows their order and number; a request answered
        // twice would be noticed.
        AdsManager::ShowVideoRewardedAds(
            AdsManager::VIDEO_REWARD_ADS, [this] { answers += "finished "; }, [this] { answers += "skipped "; },
            [this] { answers += "failed "; });
    }

    // Valid only while an ad is showing, because the ad on show is used without a check.
    static AdView& Frame() { return *GetSystem<AdNetwork>().Showing()->View()->GetComponent<AdView>(); }

    std::string answers;
    int videoNotices = 0;
};

TEST_F(AdsManagerTest, AShowRequestGetsOneAnswerThatSaysHowItEnded) {
    const struct {
        const char* how;
        float watched;
        const char* answer;
    } cases[] = {{"closed early", 1, "skipped "}, {"watched to the end", 3.1f, "finished "}};
    // One second is less than the 3 that earn the reward, so closing then counts as skipped; 3.1
    // seconds are just enough.
    for (const auto& [how, watched, answer] : cases) {
        answers.clear();
        // Slightly longer than the loading time of 1 second. In the second round it covers the
        // video loaded after the first was closed.
        RunFor(1.1f);
        ASSERT_TRUE(AdsManager::IsVideoRewardAvailable(AdsManager::VIDEO_REWARD_ADS)) << how;
        ShowVideo();
        RunFor(watched);
        Frame().Close();
        EXPECT_EQ(answers, "") << "the answer waits a frame, for a late reward";
        Step(3);
        EXPECT_EQ(answers, answer) << how;
        EXPECT_EQ(GetSystem<AdNetwork>().RewardedVideoAd("")->Request().Placement(), "video_reward");
    }
    RunFor(1.1f);
    // One video was loaded before each of the two cases and a third after the last.
    EXPECT_EQ(videoNotices, 3) << "each loaded video tells the red dots";
}

TEST_F(AdsManagerTest, WithoutAReadyVideoTheRequestFailsAtOnceAndAnotherLoads) {
    // Asked before the first video had time to load, so the failure comes at once, without a step
    // in between.
    ShowVideo();
    EXPECT_EQ(answers, "failed ");
    RunFor(1.1f);
    EXPECT_TRUE(AdsManager::IsVideoRewardAvailable(""));

    ShowVideo();
    // Refused because the video from the line above is still on screen. That one is not disturbed,
    // and its own answer follows after it is closed.
    ShowVideo();
    EXPECT_EQ(answers, "failed failed ") << "one video shows at a time";
    RunFor(4);
    Frame().Close();
    Step(2);
    EXPECT_EQ(answers, "failed failed finished ");
}

TEST_F(AdsManagerTest, TheBackKeyClosesAShownVideoLikeItsCloseButton) {
    RunFor(1.1f);
    ShowVideo();
    ApplicationHandler::InvokeBack();
    // The key is pressed right after the start, well short of 3 seconds, so the answer is the one
    // for a skipped video.
    Step(2);
    EXPECT_EQ(answers, "skipped ");
    EXPECT_FALSE(GetSystem<AdNetwork>().Showing());
}

TEST_F(AdsManagerTest, InterstitialsComeAtLeastFiveMinutesApart) {
    // The wait also counts from the start, so this request loads nothing even though the loading
    // time passes.
    AdsManager::RequestInterstitialAd();
    RunFor(1.1f);
    EXPECT_FALSE(AdsManager::IsInterstitialAdAvailable()) << "none is asked for in the first five minutes";

    // Moves the clock without running frames. Loading still needs frames, hence the run after the
    // request.
    Clock::Advance(std::chrono::seconds(AdsManager::DELAY_INTER_AD));
    AdsManager::RequestInterstitialAd();
    RunFor(1.1f);
    ASSERT_TRUE(AdsManager::IsInterstitialAdAvailable());
    AdsManager::ShowInterstitialIfAvailable();
    RunFor(2.1f);
    Frame().Close();
    AdsManager::DestroyInterstitialAd();

    // One second short of the full wait, counted from the closing of the last ad and not from when
    // it was requested or shown.
    Clock::Advance(std::chrono::seconds(AdsManager::DELAY_INTER_AD - 1));
    AdsManager::RequestInterstitialAd();
    RunFor(1.1f);
    EXPECT_FALSE(AdsManager::IsInterstitialAdAvailable()) << "the wait starts again when one closes";
    Clock::Advance(std::chrono::seconds(1));
    // The refused request is not kept for later, so a new one must be made once the wait is over.
    AdsManager::RequestInterstitialAd();
    RunFor(1.1f);
    EXPECT_TRUE(AdsManager::IsInterstitialAdAvailable());
}

/// How many lines of the log, written while `run` runs, contain `text`.
int LinesLogged(std::string_view text, const std::function<void()>& run) {
    // Takes over the error stream while the callback runs, so those lines do not reach the
    // console. The text to find must not be empty, or the search below would not move on.
    testing::internal::CaptureStderr();
    run();
    // Pushes out buffered output so that the last lines are part of the captured text.
    std::fflush(stderr);
    const std::string log = testing::internal::GetCapturedStderr();
    int count = 0;
    // Continues behind each match, so matches do not overlap. A line holding the text twice would
    // count twice.
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++count;
    return count;
}

TEST_F(AdsManagerTest, AVideoOnItsWayIsWaitedForWithoutALineAQuery) {
    // Half of the loading second has passed. Three queries now get a plain no without a line in
    // the log; 0.6 seconds later the video is ready.
    RunFor(0.5f);
    const int lines = LinesLogged("Videro Reward Fail", [] {
        for (int shrine = 0; shrine < 3; ++shrine) EXPECT_FALSE(AdsManager::IsVideoRewardAvailable(""));
    });
    EXPECT_EQ(lines, 0);
    RunFor(0.6f);
    EXPECT_TRUE(AdsManager::IsVideoRewardAvailable(""));
}

/// A stage started before the game's managers have come up has no ads client.
class AdsWithoutClientTest : public EngineTest {
protected:
    // Registers the type but spawns no object, so there is no manager to answer.
    AdsWithoutClientTest() : EngineTest(ComponentTypes().Add<AdsManager>("AdsManager")) {}
};

TEST_F(AdsWithoutClientTest, NoVideoIsReadyAndTheLogSaysSoOnce) {
    const int lines = LinesLogged("Videro Reward Fail By reward base null", [] {
        for (int offer = 0; offer < 4; ++offer) EXPECT_FALSE(AdsManager::IsVideoRewardAvailable(""));
    });
    // Four queries leave one line, so repeated offers do not fill the log.
    EXPECT_EQ(lines, 1);
    std::string answers;
    // The callbacks for finished and skipped are null; only the one for failure is needed when no
    // client exists.
    AdsManager::ShowVideoRewardedAds("", nullptr, nullptr, [&] { answers += "failed "; });
    EXPECT_EQ(answers, "failed ");
}

TEST_F(AdsManagerTest, TheRecordsAskTheRealClientWhetherAVideoIsReady) {
    // Connects the records' query to the ads manager. It must come first, as the link is called
    // directly below.
    Online::LinkDataToOnlineClients();
    auto& links = GetSystem<XLQ::Data::DataLinks>();
    RunFor(0.5f);
    // The linked query follows the loading: no after 0.5 seconds, yes after 1.1.
    EXPECT_FALSE(links.isVideoRewardAvailable());
    RunFor(0.6f);
    EXPECT_TRUE(links.isVideoRewardAvailable());
}

}  // namespace
