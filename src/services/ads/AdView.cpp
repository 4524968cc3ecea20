/*
 * Counts down over a shown ad and settles when it may be closed. Bind starts the routine, which at
 * zero rewards a rewarded video or reveals the close button for another kind. Closing goes through
 * the ad while there is one.
 */
#include "services/ads/AdView.h"

#include <cmath>

#include "engine/content/Fields.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/UiText.h"
#include "services/ads/Ad.h"

using namespace Engine;

namespace Services::Ads {

void AdView::Describe(Fields& fields) {
    fields.Required("countdown", countdown)("closeButton", closeButton);
    fields("countingText", countingText)("doneText", doneText);
    fields.Action("Close", this, &AdView::Close);
}

void AdView::Bind(Ad& shown, float seconds) {
    ad = shown;
    const bool isRewarded = shown.GetKind() == Ad::Kind::RewardedVideo;
    if (closeButton) closeButton->SetActive(isRewarded);
    // Rounds up, so a part of a second gets a full step: 4.2 seconds count as 5, 4, 3, 2, 1.
    StartRoutine(CountDown(static_cast<int>(std::ceil(seconds))));
}

Routine AdView::CountDown(int seconds) {
    for (int left = seconds; left > 0; --left) {
        ShowCount(left);
        co_await RealSeconds(1);
    }
    ShowCount(0);
    // Tested after the waits, as the ad may have gone meanwhile.
    if (!ad) co_return;
    if (ad->GetKind() == Ad::Kind::RewardedVideo)
        ad->Reward();
    else if (closeButton)
        closeButton->SetActive(true);
}

void AdView::ShowCount(int secondsLeft) {
    if (secondsLeft > 0)
        countdown->SetText(fmt::format(fmt::runtime(countingText), secondsLeft));
    else
        countdown->SetText(doneText);
}

void AdView::Close() {
    // The ad destroys this view as it closes.
    if (ad) return ad->Close();
    Owner().Destroy();
}

void AdView::CloseIfAllowed() {
    // While the button is hidden the key does nothing; a view without a button closes at once.
    if (!closeButton || closeButton->IsActive()) Close();
}

void AdView::OnDestroyed() {
    // Taken away by anything else, the ad still gets its one close, unless the whole run is ending.
    if (ad && !Runtime::Current().IsShuttingDown()) ad->Close();
}

}  // namespace Services::Ads
