/*
 * Runs the timed revival offer. ShowRevival fills the panel and starts two clocks: a tween that
 * empties the bar and raises the decline when it completes, and a routine that only rewrites the
 * seconds text. The buttons and the tween all answer through responseOnRevival. An answer neither
 * hides the panel nor stops the clocks here; that takes a call to EnableView(false) from whoever
 * listens.
 */
#include "stage/hud/MoreTryView.h"

#include <cmath>

#include "core/widgets/AssetSlotView.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"

namespace XLQ::Gameplay {

void MoreTryView::Describe(Engine::Fields& fields) {
    fields("timeLife", timeLife).Required("reviveCostView", reviveCostView)("btnVideoRevival", btnVideoRevival);
    fields("txtTimeProgress", txtTimeProgress)("sliderTimeProgress", sliderTimeProgress);
    fields.Action("GetMoreTry", this, &MoreTryView::GetMoreTry)
        .Action("BuyMoreTry", this, &MoreTryView::BuyMoreTry)
        .Action("Decline", this, &MoreTryView::Decline);
}

void MoreTryView::ShowRevival(const Data::AssetStruct& cost, bool isAllowVideo) {
    reviveCostView->ShowAssetIcon(cost, false);
    if (btnVideoRevival) btnVideoRevival->SetActive(isAllowVideo);
    EnableView(true);

    // Ends both clocks of an earlier offer, so that a second call starts afresh and no old tween
    // declines the new offer early.
    StopCounter();
    if (sliderTimeProgress) {
        sliderTimeProgress->SetValueSilently(1);
        tweenerImgProgress = Engine::Tween::Value(*this, 1.0f, 0.0f, timeLife,
                                                  [slider = sliderTimeProgress](float value) {
                                                      if (slider) slider->SetValueSilently(value);
                                                  })
                                 .Eased(Engine::Ease::Linear)
                                 .OnComplete([this] { Decline(); });
    } else {
        // Without a bar the offer still ends on time.
        tweenerImgProgress = Engine::Tween::Progress(*this, timeLife, [](float) {}).OnComplete([this] { Decline(); });
    }
    counterCoroutine = StartRoutine(CountDown());
}

Engine::Routine MoreTryView::CountDown() {
    float remaining = timeLife;
    // Fractions are cut, not rounded: with 5.3 the text reads 5 at once, 4 after one second and 0
    // after five, 0.3 s before the tween declines.
    const auto show = [this](float seconds) {
        if (txtTimeProgress) txtTimeProgress->SetText(std::to_string(static_cast<int>(std::trunc(seconds))));
    };
    show(remaining);
    while (remaining > 0) {
        co_await Engine::Seconds(1);
        remaining -= 1;
        show(remaining > 0 ? remaining : 0);
    }
    co_await Engine::Seconds(1);
    show(0);
}

void MoreTryView::StopCounter() {
    tweenerImgProgress.Kill();
    counterCoroutine.Stop();
}

void MoreTryView::EnableView(bool isEnable) {
    if (!isEnable) StopCounter();
    Owner().SetActive(isEnable);
}

}  // namespace XLQ::Gameplay
