/*
 * Carries one ad through its states: Empty, Loading, Loaded, Showing and back to Empty. Each step
 * checks the state it starts from, so a call out of turn does nothing. `AdNetwork` ends the load,
 * and the shown clip reports the reward and the closing.
 */
#include "services/ads/Ad.h"

#include "engine/content/Template.h"
#include "engine/platform/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/time/Time.h"
#include "services/ads/AdNetwork.h"
#include "services/ads/AdView.h"

using namespace Engine;

namespace Services::Ads {

void Ad::Load(AdRequest adRequest, std::function<void()> onLoad) {
    auto& network = GetSystem<AdNetwork>();
    // The state is tested first because `CanLoad` may log an error. A refused load drops `onLoad`
    // without calling it.
    if (state != State::Empty || !network.CanLoad(*this)) return;
    request = std::move(adRequest);
    onThisLoad = std::move(onLoad);
    state = State::Loading;
    loadDue = Time::RealNow() + network.Options().loadSeconds;
}

void Ad::FinishLoad() {
    state = State::Loaded;
    // The state is already Loaded, so the callback may show the ad at once; the exchange empties
    // the member first, so it runs once per load.
    if (const auto call = std::exchange(onThisLoad, nullptr)) call();
    onAdLoaded.Raise();
}

bool Ad::Show() {
    if (state != State::Loaded) return false;
    const bool isRewarded = kind == Kind::RewardedVideo;
    const auto path = isRewarded ? AdNetwork::REWARDED_TEMPLATE : AdNetwork::INTERSTITIAL_TEMPLATE;
    // Checked before any change, so a missing template leaves the ad loaded.
    if (!Template::Exists(path)) {
        Log::Error("The ad network has no clip to show: templates/{}", path);
        return false;
    }

    state = State::Showing;
    rewarded = false;
    view = Template::Load(path).Instantiate();
    view->KeepAcrossScenes();
    const auto& options = GetSystem<AdNetwork>().Options();
    if (const auto frame = view->GetComponentInChildren<AdView>())
        frame->Bind(*this, isRewarded ? options.rewardSeconds : options.interstitialSeconds);
    else
        Log::Error("templates/{} has no AdView", path);
    return true;
}

void Ad::Reward() {
    if (state != State::Showing || rewarded || kind != Kind::RewardedVideo) return;
    rewarded = true;
    onAdRewarded.Raise();
}

void Ad::Close() {
    if (state != State::Showing) return;
    // Emptied before `onAdClosed` is raised, so a handler may start the next load straight away.
    state = State::Empty;
    if (view) view->Destroy();
    view = nullptr;
    onAdClosed.Raise();
}

}  // namespace Services::Ads
