/*
 * Shows a cooldown in one of two ways. DoCooldown runs it here, with a tween for the shade and a
 * routine for the seconds, both replaced when it is called again. ShowCooldownProgress only writes
 * values that the caller works out, and leaves showing and hiding to
 * EnableCooldownVisualComponent. The shade and the text are optional, and either works without the
 * other.
 */
#include "stage/hud/ControlButton.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "stage/hud/NumberText.h"

namespace XLQ::Gameplay {
namespace {

constexpr float COUNT_STEP = 0.1f;
/// Less than this is nothing left: repeated tenths do not add up exactly.
constexpr float NOTHING_LEFT = 1e-4f;

}  // namespace

void ControlButton::Describe(Engine::Fields& fields) {
    fields("imgCooldown", imgCooldown)("txtCooldown", txtCooldown)("skillIcon", skillIcon);
}

void ControlButton::SetIcon(Engine::Sprite icon) {
    if (!skillIcon) throw std::invalid_argument("No Image Component");
    skillIcon->SetSprite(icon);
}

void ControlButton::DoCooldown(float time) {
    // A restart drops the old tween first; left running, it would fight over the fill and hide the
    // new cooldown when it completed.
    cooldownTweener.Kill();
    if (imgCooldown) {
        imgCooldown->SetFillAmount(1);
        imgCooldown->Owner().SetActive(true);
        cooldownTweener = Engine::Tween::Value(*this, 1.0f, 0.0f, time,
                                               [image = imgCooldown](float fill) { image->SetFillAmount(fill); })
                              .Eased(Engine::Ease::Linear)
                              .OnComplete([this] {
                                  // The end of the shade also hides the text, even if the
                                  // countdown has not yet finished.
                                  EnableCooldownVisualComponent(false);
                                  cooldownTweener = {};
                              });
    }
    // The old countdown is stopped even if no new one can start, so that two never write to the
    // same text.
    countDown.Stop();
    if (!txtCooldown) return;
    txtCooldown->Owner().SetActive(true);
    // A button whose controls are hidden still cools down, but cannot run a routine.
    if (Owner().IsActive())
        countDown = StartRoutine(CountDown(time));
    else
        txtCooldown->Owner().SetActive(false);
}

Engine::Routine ControlButton::CountDown(float time) {
    // A time of 0.3 writes 0.3, 0.2 and 0.1, a tenth of a second apart, and then ends; a time of 0
    // writes nothing.
    for (float left = time; left > NOTHING_LEFT; left -= COUNT_STEP) {
        txtCooldown->SetText(FormatN1(left));
        co_await Engine::Seconds(COUNT_STEP);
    }
    // Needed for a button without a shade, which has no tween to hide the text.
    txtCooldown->Owner().SetActive(false);
}

void ControlButton::ShowCooldownProgress(float fillAmount, float time) {
    if (txtCooldown) txtCooldown->SetText(FormatN1(time));
    if (imgCooldown) imgCooldown->SetFillAmount(fillAmount);
}

void ControlButton::EnableCooldownVisualComponent(bool isEnable) {
    if (txtCooldown) txtCooldown->Owner().SetActive(isEnable);
    if (imgCooldown) imgCooldown->Owner().SetActive(isEnable);
}

}  // namespace XLQ::Gameplay
