/*
 * Drives a test screen for ads: two actions ask `AdsManager` for a video or an interstitial, and
 * their outcome goes to one text. A second text is refreshed every frame from the state of the ad
 * itself.
 */
#include "online/dev/AdsShowcase.h"

#include "engine/content/Fields.h"
#include "engine/ui/UiText.h"
#include "online/AdsManager.h"
#include "services/ads/Ad.h"
#include "services/ads/AdNetwork.h"

using namespace Engine;

namespace Online::Dev {

void AdsShowcase::Describe(Fields& fields) {
    fields.Required("status", status).Required("readiness", readiness);
    fields.Action("ShowVideo", this, &AdsShowcase::ShowVideo);
    fields.Action("ShowInterstitial", this, &AdsShowcase::ShowInterstitial);
}

void AdsShowcase::OnFrame(float) {
    // Asked of the ad itself: the client's own test would start a load each frame.
    const auto video = GetSystem<Services::Ads::AdNetwork>().RewardedVideoAd("");
    // `video` is empty until the network is initialised, which reads as not ready.
    const bool ready = video && video->IsLoaded();
    readiness->SetText(ready ? "A video is ready" : "No video is ready");
}

void AdsShowcase::ShowVideo() {
    AdsManager::ShowVideoRewardedAds(
        AdsManager::VIDEO_REWARD_ADS, [this] { Tell("Video watched: rewarded"); },
        [this] { Tell("Video closed early: no reward"); }, [this] { Tell("No video was ready"); });
}

void AdsShowcase::ShowInterstitial() {
    // One press either shows a waiting interstitial or asks for one, never both, so a requested ad
    // appears only on a later press.
    if (AdsManager::IsInterstitialAdAvailable()) {
        AdsManager::ShowInterstitialIfAvailable();
        return Tell("Interstitial shown");
    }
    AdsManager::RequestInterstitialAd();
    Tell("Interstitial asked for: none comes within five minutes of the last");
}

void AdsShowcase::Tell(const std::string& text) {
    status->SetText(text);
}

}  // namespace Online::Dev
