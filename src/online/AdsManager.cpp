/*
 * Keeps the run's ad state in one system object, so that the static calls and the component's
 * event handlers work on the same ads and callbacks. OnStarted has to run first: it starts the
 * network, creates the rewarded video and sets the first interstitial moment. Showing a video
 * stores the caller's callbacks; the reward event sets a flag, the close event schedules the
 * answer, and the answer picks a callback by that flag and loads the next video. Interstitials are
 * requested, loaded and shown in separate calls, and closing one sets the earliest moment for the
 * next request.
 */
#include "online/AdsManager.h"

#include <chrono>
#include <utility>

#include "core/AppSettings.h"
#include "core/events/EventDispatcher.h"
#include "core/events/NotifyEvents.h"
#include "core/input/ApplicationHandler.h"
#include "core/util/TimeHelper.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/AdView.h"

using namespace Engine;
using Services::Ads::Ad;
using Services::Ads::AdNetwork;
using Services::Ads::AdRequest;

namespace {

/// What the ads client knows in this run.
struct AdsState final : System {
    // Cleared when a video is shown, set by the reward event and read once the video has closed.
    bool isVideoFinished = false;
    bool hasToldNoClient = false;  ///< The log says once that a video was asked for before the client started.
    AdsManager::Callback onRewardVideoFinished, onRewardVideoSkipped, onRewardVideoFailed;
    Ref<Ad> rewardedVideo;
    Ref<Ad> interstitial;
    DateTime nextRefreshInterAd;
    Ref<AdsManager> handler;  ///< The component that hears the network.
};

AdsState& State() {
    return GetSystem<AdsState>();
}

/// Lets the back key close a shown ad as its close button does. The entry goes with the ad's view.
void HearBackKey(const Ref<Ad>& ad) {
    const auto view = ad ? ad->View() : nullptr;
    if (!view) return;
    ApplicationHandler::AddOverEveryScreen(
        [view] {
            // The view's frame is looked up at each press, so a press that finds none does
            // nothing.
            if (const auto frame = view->GetComponentInChildren<Services::Ads::AdView>()) frame->CloseIfAllowed();
        },
        *view);
}

// With the delay of 300 seconds, an ad closed at 12:00:00 allows the next request from 12:05:00
// on.
DateTime NextInterstitialMoment() {
    return TimeHelper::Now() + std::chrono::seconds(AdsManager::DELAY_INTER_AD);
}

}  // namespace

void AdsManager::OnStarted() {
    auto& state = State();
    // A second instance stops here, so the network is started and the listeners are added by one
    // component.
    if (state.handler) return;
    state.handler = this;

    const auto& settings = AppSettings::Current();
    auto& network = GetSystem<AdNetwork>();
    network.Initialize(settings.adApplicationId, {.loadSeconds = settings.adLoadSeconds,
                                                  .rewardSeconds = settings.adRewardSeconds,
                                                  .interstitialSeconds = settings.adInterstitialSeconds});

    // This one ad object serves the whole run: later requests load it again, and the listeners
    // added here stay in place.
    state.rewardedVideo = network.RewardedVideoAd(settings.rewardedVideoAdUnitId);
    state.rewardedVideo->onAdLoaded.Add(this, &AdsManager::HandleRewardedVideoLoaded);
    state.rewardedVideo->onAdRewarded.Add(this, &AdsManager::HandleRewardedVideoRewarded);
    state.rewardedVideo->onAdClosed.Add(this, &AdsManager::HandleRewardedVideoClosed);

    RequestRewardedVideo();
    state.nextRefreshInterAd = NextInterstitialMoment();
}

void AdsManager::RequestRewardedVideo() {
    const auto& video = State().rewardedVideo;
    if (!video) return;
    video->Load(AdRequest::Builder().SetPlacement(std::string(VIDEO_REWARD_ADS)).Build(),
                [] { Log::Info("On Ad Loaded"); });
}

void AdsManager::HandleRewardedVideoLoaded() {
    GameEvent::EventDispatcher::Instance().Dispatch(
        XLQ::Notification::NotifyEvent(XLQ::Notification::NotifyType::VideoReward));
}

bool AdsManager::IsVideoRewardAvailable(std::string_view) {
    auto& state = State();
    const auto& video = state.rewardedVideo;
    if (!video) {
        // Without the client every shrine and revival offer asks again, and the answer stays the same.
        if (!std::exchange(state.hasToldNoClient, true)) Log::Info("Videro Reward Fail By reward base null");
        return false;
    }
    // A video that is not ready gives false even when a request starts here; the caller has to ask
    // again later.
    if (video->IsLoaded()) return true;
    // One that is on its way is waited for; only a new request is worth a line.
    if (video->GetState() != Ad::State::Loading) {
        Log::Info("Videro Reward Fail IsLoaded() = false");
        RequestRewardedVideo();
    }
    return false;
}

void AdsManager::ShowVideoRewardedAds(std::string_view, Callback handleOnFinished, Callback handleOnSkiped,
                                      Callback handleOnFailed) {
    auto& state = State();
    // The availability test comes first because it also rules out a null video, and on failure it
    // may already have started a new load. Nothing is stored before both tests pass, so a failed
    // request leaves the callbacks of a video still on screen alone.
    if (!IsVideoRewardAvailable(VIDEO_REWARD_ADS) || !state.rewardedVideo->Show()) {
        if (handleOnFailed) handleOnFailed();
        return;
    }
    HearBackKey(state.rewardedVideo);
    state.isVideoFinished = false;
    state.onRewardVideoFinished = std::move(handleOnFinished);
    state.onRewardVideoSkipped = std::move(handleOnSkiped);
    state.onRewardVideoFailed = std::move(handleOnFailed);
}

void AdsManager::HandleRewardedVideoRewarded() {
    State().isVideoFinished = true;
}

void AdsManager::HandleRewardedVideoClosed() {
    // A reward that the network reports just after the close still counts.
    CallLater("OnSuccessOnClose", Time::Delta(), [this] { OnSuccessOnClose(); });
}

void AdsManager::OnSuccessOnClose() {
    auto& state = State();
    // Taken out first, so that a request made from the answer keeps its own callbacks.
    const auto finished = std::exchange(state.onRewardVideoFinished, nullptr);
    const auto skipped = std::exchange(state.onRewardVideoSkipped, nullptr);
    state.onRewardVideoFailed = nullptr;
    // The flag alone decides: an empty finished callback is passed over, and the skipped one is
    // not called in its place.
    if (state.isVideoFinished) {
        if (finished) finished();
    } else if (skipped) {
        skipped();
    }
    RequestRewardedVideo();
}

void AdsManager::RequestInterstitialAd() {
    auto& state = State();
    // The moment moves on when an ad closes, not when one is requested, so until a close each call
    // past it replaces the ad held, loaded or not.
    if (!state.handler || TimeHelper::Now() < state.nextRefreshInterAd) return;

    // The old ad has to go back to the network before the next line overwrites the reference to
    // it.
    DestroyInterstitialAd();
    const auto& settings = AppSettings::Current();
    state.interstitial = GetSystem<AdNetwork>().CreateInterstitial(settings.interstitialAdUnitId);
    if (!state.interstitial) return;
    const AdsManager* manager = state.handler.Get();
    // This function is static, so the events reach the component through the state; the test at
    // the top made sure that a handler is set.
    state.interstitial->onAdClosed.Add(manager, [] { State().handler->HandleOnInterstitialAdClosed(); });
    state.interstitial->onAdLoaded.Add(manager, [] { State().handler->HandleOnInterstitialAdLoaded(); });
    state.interstitial->Load(AdRequest::Builder().Build());
}

void AdsManager::HandleOnInterstitialAdLoaded() {
    Log::Info("Interstitial Ad Loaded");
}

void AdsManager::HandleOnInterstitialAdClosed() {
    Log::Info("Interstitial Ad Closed");
    State().nextRefreshInterAd = NextInterstitialMoment();
}

bool AdsManager::IsInterstitialAdAvailable() {
    const auto& interstitial = State().interstitial;
    return interstitial && interstitial->IsLoaded();
}

void AdsManager::ShowInterstitialIfAvailable() {
    if (IsInterstitialAdAvailable() && State().interstitial->Show()) HearBackKey(State().interstitial);
}

void AdsManager::DestroyInterstitialAd() {
    auto& state = State();
    if (state.interstitial) GetSystem<AdNetwork>().Destroy(state.interstitial);
    state.interstitial = nullptr;
}
