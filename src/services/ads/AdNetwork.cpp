/*
 * Owns the ads of the run, checks identifiers and ends loads when their delay is over.
 * `Initialize` has to come first, since no ad is handed out before it. `Ad::Load` asks `CanLoad`
 * for permission and notes its due time, and `OnDeliver` later finishes the load.
 */
#include "services/ads/AdNetwork.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/time/Time.h"

using namespace Engine;

namespace Services::Ads {

namespace {

/// Frame times do not add up exactly; a load this close to its end has ended.
constexpr double TOLERANCE = 1e-5;

bool IsDigits(std::string_view text, std::size_t count) {
    return text.size() == count && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// "<16 digits><separator><10 digits>".
bool IsIdentifier(std::string_view id, char separator) {
    constexpr std::size_t PUBLISHER = 16, NUMBER = 10;
    // The length, 16 + 1 + 10 = 27, is tested first, which keeps the index and both `substr` calls
    // in range.
    return id.size() == PUBLISHER + 1 + NUMBER && id[PUBLISHER] == separator &&
           IsDigits(id.substr(0, PUBLISHER), PUBLISHER) && IsDigits(id.substr(PUBLISHER + 1), NUMBER);
}

}  // namespace

bool AdNetwork::IsApplicationId(std::string_view id) {
    return IsIdentifier(id, '~');
}

bool AdNetwork::IsAdUnitId(std::string_view id) {
    return IsIdentifier(id, '/');
}

void AdNetwork::Initialize(std::string_view applicationId, AdNetworkOptions settings) {
    // Set before the early return, so a later call still changes the delays, while the verdict on
    // the first application identifier stands.
    options = settings;
    if (initialized) return;
    initialized = true;
    validApplication = IsApplicationId(applicationId);
    if (!validApplication) Log::Error("The ad network does not know the application '{}'", applicationId);
}

// The first call fixes the ad unit; later calls get the same ad whatever identifier they pass.
Ref<Ad> AdNetwork::RewardedVideoAd(std::string_view adUnitId) {
    if (!initialized) return nullptr;
    for (const auto& ad : ads)
        if (ad->GetKind() == Ad::Kind::RewardedVideo) return ad.get();
    return ads.emplace_back(std::make_unique<Ad>(Ad::Kind::RewardedVideo, std::string(adUnitId))).get();
}

Ref<Ad> AdNetwork::CreateInterstitial(std::string_view adUnitId) {
    if (!initialized) return nullptr;
    return ads.emplace_back(std::make_unique<Ad>(Ad::Kind::Interstitial, std::string(adUnitId))).get();
}

void AdNetwork::Destroy(const Ref<Ad>& ad) {
    if (!ad) return;
    // Closing comes before the erase, so `onAdClosed` handlers run while the ad still exists. An
    // ad that isn't showing raises no event.
    ad->Close();
    std::erase_if(ads, [&](const auto& owned) { return owned.get() == ad.Get(); });
}

Ref<Ad> AdNetwork::Showing() const {
    for (const auto& ad : ads)
        if (ad->GetState() == Ad::State::Showing) return ad.get();
    return nullptr;
}

bool AdNetwork::CanLoad(const Ad& ad) const {
    // Silent here, because `Initialize` has already logged the bad application.
    if (!validApplication) return false;
    if (IsAdUnitId(ad.AdUnitId())) return true;
    Log::Error("The ad network does not know the ad unit '{}'", ad.AdUnitId());
    return false;
}

void AdNetwork::OnDeliver() {
    const double now = Time::RealNow();
    // A handler may load or destroy ads, so the list is walked by index and each ad is looked up afresh.
    for (std::size_t i = 0; i < ads.size(); ++i) {
        const Ref<Ad> ad = ads[i].get();
        // With a load due at 12.0, a clock of 11.999995 already counts. A due ad stays due until
        // finished, so one passed over when a handler shifts the list is taken at the next
        // delivery.
        if (ad->GetState() == Ad::State::Loading && now + TOLERANCE >= ad->loadDue) ad->FinishLoad();
    }
}

}  // namespace Services::Ads
