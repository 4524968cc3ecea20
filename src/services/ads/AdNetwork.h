#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/System.h"
#include "services/ads/Ad.h"

namespace Services::Ads {

/// How our own ad network behaves. Its clips are short scenes of the game itself, and nothing goes over a network.
struct AdNetworkOptions {
    float loadSeconds = 2;          ///< From a load to its ad being ready, in real time.
    float rewardSeconds = 5;        ///< How long a rewarded video must be watched to earn its reward.
    float interstitialSeconds = 3;  ///< How long an interstitial shows before it can be closed.
};

/// The ad network of this run. Initialise it once with the application's identifier; then take the one rewarded
/// video, and make interstitials per ad unit. Identifiers have the form the network gives out: an application is
/// "<16 digits>~<10 digits>" and an ad unit "<16 digits>/<10 digits>". A malformed identifier is logged as an error,
/// and an ad with one never loads.
///
/// A shown ad is a copy of the template "Ads/RewardedVideo" or "Ads/Interstitial", which outlasts scene loads and
/// runs in real time, so it plays on while the game is paused.
class AdNetwork final : public Engine::System {
public:
    static constexpr std::string_view REWARDED_TEMPLATE = "Ads/RewardedVideo";
    static constexpr std::string_view INTERSTITIAL_TEMPLATE = "Ads/Interstitial";

    static bool IsApplicationId(std::string_view id);
    static bool IsAdUnitId(std::string_view id);

    /// A second call only replaces the options.
    void Initialize(std::string_view applicationId, AdNetworkOptions options = {});
    bool IsInitialized() const { return initialized; }
    const AdNetworkOptions& Options() const { return options; }

    /// The rewarded video, one for the run; empty before `Initialize`.
    Engine::Ref<Ad> RewardedVideoAd(std::string_view adUnitId);
    /// A new interstitial; empty before `Initialize`.
    Engine::Ref<Ad> CreateInterstitial(std::string_view adUnitId);
    /// Ends an interstitial. A showing one closes first.
    void Destroy(const Engine::Ref<Ad>& ad);

    /// The ad that is on the screen now, if any.
    Engine::Ref<Ad> Showing() const;

private:
    friend class Ad;

    void OnDeliver() override;
    bool CanLoad(const Ad& ad) const;

    bool initialized = false;
    bool validApplication = false;
    AdNetworkOptions options;
    std::vector<std::unique_ptr<Ad>> ads;
};

}  // namespace Services::Ads
