#pragma once

#include <functional>
#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "services/ads/AdRequest.h"

namespace Services::Ads {

/// One ad of our own network: a rewarded video or an interstitial. It is loaded, shown once, and closed, after which
/// it may be loaded again. Its events come on the main thread, at the start of a frame or from the shown clip.
///
/// Get one from `AdNetwork`; it belongs to the network, so hold it by `Ref`.
class Ad final : public Engine::Tracked {
public:
    enum class Kind { RewardedVideo, Interstitial };
    enum class State { Empty, Loading, Loaded, Showing };

    Ad(Kind kind, std::string adUnitId) : kind(kind), adUnitId(std::move(adUnitId)) {}

    Kind GetKind() const { return kind; }
    const std::string& AdUnitId() const { return adUnitId; }
    State GetState() const { return state; }
    bool IsLoaded() const { return state == State::Loaded; }
    /// The copy of the clip on the screen while the ad shows.
    Engine::Ref<Engine::SceneObject> View() const { return view; }
    /// The request of the latest load.
    const AdRequest& Request() const { return request; }

    /// Starts a load that ends after the network's load delay. `onThisLoad` runs once, when this load ends; the
    /// `onAdLoaded` event also fires. While a load is under way or an ad waits to be shown, a new load does nothing.
    void Load(AdRequest adRequest, std::function<void()> onThisLoad = {});
    /// Shows the ad full screen, over everything. Returns false, and changes nothing, unless it is loaded.
    bool Show();

    /// Fires when a load has ended.
    Engine::Event<> onAdLoaded;
    /// Fires when the player has watched a rewarded video for long enough; never for an interstitial.
    Engine::Event<> onAdRewarded;
    /// Fires once for every show, when the player closes the ad, whether or not the reward was earned.
    Engine::Event<> onAdClosed;

private:
    friend class AdNetwork;
    friend class AdView;

    /// Called by the network when the load delay is over.
    void FinishLoad();
    /// Called by the shown clip.
    void Reward();
    void Close();

    Kind kind;
    std::string adUnitId;
    State state = State::Empty;
    AdRequest request = AdRequest::Builder().Build();
    double loadDue = 0;
    std::function<void()> onThisLoad;
    Engine::Ref<Engine::SceneObject> view;
    bool rewarded = false;
};

}  // namespace Services::Ads
