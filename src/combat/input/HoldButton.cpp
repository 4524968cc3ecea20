/*
 * Folds three separate reasons to look pressed, a finger, the key and an outside request, into one
 * picture drawn by ShowFace. Only the finger's hold raises onDown and onUp. Handlers change the
 * hold first and raise the event afterwards, so a listener that asks IsPressed gets the new state.
 */
#include "combat/input/HoldButton.h"

#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "engine/scene/System.h"

namespace XLQ::Combat {

namespace {
constexpr float PRESSED_SCALE = 0.9f;
}

void HoldButton::Describe(Engine::Fields& fields) {
    fields("onDown", onDown)("onUp", onUp)("face", face)("glow", glow)("interactable", interactable)("key", key);
    if (!key.empty()) fields.Check(Engine::FindKey(key).has_value(), "key", "names no key");
    fields.Action("ShowPressed", this, &HoldButton::ShowPressed);
}

void HoldButton::OnCreated() {
    if (!key.empty()) shownKey = Engine::FindKey(key);
    if (!face) face = &Owner();
    // The scale at creation stays the baseline. ShowFace multiplies this one and not the current
    // scale, so a face of 1 goes to 0.9 and back to 1, and repeated presses never shrink it
    // further.
    faceScale = face->GetTransform().LocalScale();
    ShowFace();
}

void HoldButton::OnDisabled() {
    // A hidden control cannot be let go of, so it lets go by itself; the UI sends the up as well, which finds it done.
    if (pressed) {
        pressed = false;
        finger = -1;
        onUp.Raise();
    }
    shownPressed = keyHeld = false;
    ShowFace();
}

void HoldButton::OnPointerDown(const Engine::Pointer& pointer) {
    if (!interactable || pressed) return;
    pressed = true;
    finger = pointer.id;
    ShowFace();
    onDown.Raise();
}

void HoldButton::OnPointerUp(const Engine::Pointer& pointer) {
    // With finger 0 holding, the release of finger 1 stops here and the button stays down.
    if (!pressed || pointer.id != finger) return;
    pressed = false;
    finger = -1;
    ShowFace();
    onUp.Raise();
}

void HoldButton::OnFrame(float /*dt*/) {
    // The key only shows; the keyboard source acts on it.
    if (!shownKey) return;
    const bool held = Engine::GetSystem<Engine::Input>().IsHeld(*shownKey);
    if (held == keyHeld) return;
    keyHeld = held;
    ShowFace();
}

void HoldButton::ShowPressed(bool isPressed) {
    shownPressed = isPressed;
    ShowFace();
}

void HoldButton::SetInteractable(bool value) {
    interactable = value;
    // Only the finger's hold ends here. A key still held or a press shown on request keeps the
    // face shrunk.
    if (!value && pressed) {
        pressed = false;
        finger = -1;
        ShowFace();
        onUp.Raise();
    }
}

void HoldButton::ShowFace() {
    if (!face) return;
    const bool down = LooksPressed();
    face->GetTransform().SetLocalScale(down ? faceScale * PRESSED_SCALE : faceScale);
    if (glow) glow->SetActive(down);
}

}  // namespace XLQ::Combat
