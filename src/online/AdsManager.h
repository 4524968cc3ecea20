#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// The game's client of the ad network: one rewarded video kept loaded at all times, and interstitials at the end of
/// stages, at least `DELAY_INTER_AD` seconds apart. Every call is static; the component lives once, on the
/// persistent managers, where it starts the network and hears its events.
///
///     if (AdsManager::IsVideoRewardAvailable(AdsManager::VIDEO_REWARD_ADS))
///         AdsManager::ShowVideoRewardedAds(AdsManager::VIDEO_REWARD_ADS, onFinished, onSkipped, onFailed);
///
/// A show request is answered once: finished when the video was watched to its end, skipped when it was closed
/// early, failed at once when no video was ready. The answer to a shown video comes one frame after it closed.
class AdsManager final : public Engine::Component {
public:
    using Callback = std::function<void()>;  ///< May be empty.

    static constexpr int DELAY_INTER_AD = 300;
    // Where a video is asked for. The network records it; nothing here depends on it.
    static constexpr std::string_view REVIVAL_ADS = "revival";
    static constexpr std::string_view VICTORY_ADS = "victory";
    static constexpr std::string_view VIDEO_REWARD_ADS = "video_reward";
    static constexpr std::string_view GAME_OVER = "game_over";

    /// Whether a rewarded video is ready. When it is not, a new one is asked for.
    static bool IsVideoRewardAvailable(std::string_view placement);
    /// `adsID` is not used.
    static void ShowVideoRewardedAds(std::string_view adsID, Callback handleOnFinished, Callback handleOnSkiped,
                                     Callback handleOnFailed);
    static void RequestRewardedVideo();

    /// Asks for an interstitial, unless the last one closed less than `DELAY_INTER_AD` seconds ago (or the app
    /// started less than that ago).
    static void RequestInterstitialAd();
    static bool IsInterstitialAdAvailable();
    static void ShowInterstitialIfAvailable();
    static void DestroyInterstitialAd();

private:
    void OnStarted() override;

    void HandleRewardedVideoLoaded();
    void HandleRewardedVideoRewarded();
    void HandleRewardedVideoClosed();
    void OnSuccessOnClose();
    void HandleOnInterstitialAdLoaded();
    void HandleOnInterstitialAdClosed();
};
