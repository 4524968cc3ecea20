/*
 * Takes rewarded videos and interstitials through loading, showing, counting down and closing,
 * with time moved on by RunFor and Step. The fixture writes one small clip for both ad kinds and
 * initializes the network with short delays. Ad events then append words to a shared trace, which
 * the tests compare as a whole, so a missing, doubled or misplaced event shows at once. An ad has
 * to be loaded before Show succeeds, and the clip can be reached only while its ad is showing.
 */
#include "services/ads/AdNetwork.h"

#include "engine/time/Time.h"
#include "engine/ui/UiText.h"
#include "services/ads/AdView.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Services::Ads;

namespace {

constexpr auto APPLICATION = "1234567890123456~0123456789";
constexpr auto UNIT = "1234567890123456/0123456789";

class AdNetworkTest : public EngineTest {
protected:
    // The names registered here are the keys by which the clip text below asks for its components.
    AdNetworkTest() : EngineTest(ComponentTypes().Add<AdView>("AdView").Add<UiText>("UiText")) {
        const auto clip = "AdView: {countdown: Count, closeButton: Close}\nchildren: {Count: {UiText: {}}, Close: {}}";
        WriteContent("templates/Ads/RewardedVideo", clip);
        WriteContent("templates/Ads/Interstitial", clip);
        // The tests run to just before and just after these delays: 0.9 and 1.1 s for the load,
        // 2.9 and 3.1 s for the reward, 1.9 and 2.1 s for the interstitial.
        network.Initialize(APPLICATION, {.loadSeconds = 1, .rewardSeconds = 3, .interstitialSeconds = 2});
    }

    /// An ad whose events are written into `trace`.
    Ref<Ad> Traced(Ref<Ad> ad) {
        ad->onAdLoaded.Add(this, [this] { trace += "loaded "; });
        ad->onAdRewarded.Add(this, [this] { trace += "rewarded "; });
        ad->onAdClosed.Add(this, [this] { trace += "closed "; });
        return ad;
    }

    // Follows the showing ad, its view and its component without a check, so call it only between
    // a successful Show and the close.
    AdView& Frame() const { return *network.Showing()->View()->GetComponent<AdView>(); }

    AdNetwork& network = GetSystem<AdNetwork>();
    std::string trace;
};

TEST_F(AdNetworkTest, AnAdLoadsAfterItsDelayAndShowsOnceEachLoad) {
    const auto video = Traced(network.RewardedVideoAd(UNIT));
    EXPECT_EQ(network.RewardedVideoAd(UNIT), video) << "there is one rewarded video for the run";
    EXPECT_FALSE(video->Show());

    int ownAnswers = 0;
    video->Load(AdRequest::Builder().SetPlacement("video_reward").Build(), [&] { ++ownAnswers; });
    // Arrives while the first load still waits, so its placement is not taken over and only one of
    // the two callbacks runs.
    video->Load(AdRequest::Builder().Build(), [&] { ++ownAnswers; });
    RunFor(0.9f);
    EXPECT_FALSE(video->IsLoaded());
    RunFor(0.2f);
    EXPECT_TRUE(video->IsLoaded());
    EXPECT_EQ(video->Request().Placement(), "video_reward") << "a load under way ignores the next";
    EXPECT_EQ(ownAnswers, 1);

    EXPECT_TRUE(video->Show());
    EXPECT_FALSE(video->Show());
    EXPECT_EQ(network.Showing(), video);
    EXPECT_EQ(trace, "loaded ");
}

TEST_F(AdNetworkTest, ARewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
    const struct {
        float watched;
        const char* trace;
    } cases[] = {{0.5f, "loaded closed "}, {2.9f, "loaded closed "}, {3.1f, "loaded rewarded closed "}};
    for (const auto& [watched, expected] : cases) {
        trace.clear();
        const auto video = Traced(network.RewardedVideoAd(UNIT));
        video->Load(AdRequest::Builder().Build());
        RunFor(1.1f);
        ASSERT_TRUE(video->Show());
        RunFor(watched);
        // Taken before the close, because the check below needs a handle that turns empty once the
        // clip is gone.
        const auto view = video->View();
        Frame().Close();
        Step();
        EXPECT_EQ(trace, expected) << "closed after " << watched << " s";
        EXPECT_FALSE(view) << "the clip goes with the close";
        EXPECT_EQ(video->GetState(), Ad::State::Empty);
        // RewardedVideoAd gives the same ad in each round, so this round's listeners have to go
        // before Traced adds them again.
        video->onAdLoaded.RemoveAll(this), video->onAdRewarded.RemoveAll(this), video->onAdClosed.RemoveAll(this);
    }
}

TEST_F(AdNetworkTest, TheClipCountsInRealTimeAndAnyEndOfItClosesTheAdOnce) {
    const auto video = Traced(network.RewardedVideoAd(UNIT));
    video->Load(AdRequest::Builder().Build());
    RunFor(1.1f);
    video->Show();
    // A scale of zero stops game time, yet the reward still comes after 3 s. The ad stays open
    // after it, so the trace has no close yet.
    Time::SetScale(0);
    RunFor(3.1f);
    EXPECT_EQ(trace, "loaded rewarded ");
    // Removes the clip from outside, without Close; the network must still report one close and
    // let go of the ad.
    video->View()->Destroy();
    Step();
    EXPECT_EQ(trace, "loaded rewarded closed ");
    EXPECT_FALSE(network.Showing());
}

TEST_F(AdNetworkTest, AnInterstitialCanBeClosedOnlyAfterItsCountdown) {
    const auto interstitial = Traced(network.CreateInterstitial(UNIT));
    interstitial->Load(AdRequest::Builder().Build());
    RunFor(1.1f);
    interstitial->Show();
    const auto close = interstitial->View()->Find("Close");
    RunFor(1.9f);
    EXPECT_FALSE(close->IsActiveSelf());
    // Does nothing at 1.9 s of the 2 s countdown. The same call at 2.1 s closes the ad.
    Frame().CloseIfAllowed();
    EXPECT_EQ(trace, "loaded ");
    RunFor(0.2f);
    EXPECT_TRUE(close->IsActiveSelf());
    Frame().CloseIfAllowed();
    EXPECT_EQ(trace, "loaded closed ") << "an interstitial never rewards";

    network.Destroy(interstitial);
    EXPECT_FALSE(interstitial);
}

TEST_F(AdNetworkTest, OnlyIdentifiersOfTheNetworksFormLoad) {
    const struct {
        const char* id;
        bool application, unit;
    } cases[] = {
        {"1234567890123456~0123456789", true, false},
        {"1234567890123456/0123456789", false, true},
        {"123456789012345~0123456789", false, false},
        {"1234567890123456~012345678a", false, false},
        {"", false, false},
    };
    for (const auto& [id, application, unit] : cases) {
        EXPECT_EQ(AdNetwork::IsApplicationId(id), application) << id;
        EXPECT_EQ(AdNetwork::IsAdUnitId(id), unit) << id;
    }

    // A malformed unit id is accepted here; the refusal appears as an error and as an ad still
    // unloaded after 2 s, twice the load delay.
    const auto interstitial = network.CreateInterstitial("12/34");
    interstitial->Load(AdRequest::Builder().Build());
    ExpectError("does not know the ad unit");
    RunFor(2);
    EXPECT_FALSE(interstitial->IsLoaded());
}

}  // namespace
