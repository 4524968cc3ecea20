/*
 * Shows a message by chaining two tweens in one handle: the fade-in's end starts the delayed
 * fade-out, whose end switches the object off.
 */
#include "core/covers/ToastMessage.h"

#include "engine/content/Fields.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiText.h"

using namespace Engine;

namespace UI::ScreenCover {
namespace {

constexpr float FADE_IN = 0.2f, FADE_OUT = 0.5f;

}  // namespace

void ToastMessage::Describe(Fields& fields) {
    fields.Required("textMessage", textMessage).Required("groupMessage", groupMessage)("showTime", showTime);
}

void ToastMessage::ShowToast(const std::string& message) {
    // A tween left over from an earlier toast would go on driving the same alpha, and its end
    // would switch the object off under the new text.
    tween.Kill();
    Owner().SetActive(true);
    textMessage->SetText(message);
    const auto setAlpha = [group = groupMessage](float alpha) { group->SetAlpha(alpha); };
    setAlpha(0);
    tween = Tween::Value(*this, 0.0f, 1.0f, FADE_IN, setAlpha).InRealTime().OnComplete([this, setAlpha] {
        tween = Tween::Value(*this, 1.0f, 0.0f, FADE_OUT, setAlpha).Delayed(showTime).InRealTime().OnComplete([this] {
            tween = {};
            Owner().SetActive(false);
        });
    });
}

}  // namespace UI::ScreenCover
