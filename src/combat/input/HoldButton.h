#pragma once

#include <optional>
#include <string>

#include "engine/platform/Key.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Math.h"
#include "engine/ui/PointerHandler.h"

namespace XLQ::Combat {

/// An on-screen control that acts while it is held, not on release: a press raises `onDown` at once and the release,
/// wherever the finger is then, `onUp`. Held, the face shrinks a little and its glow shows, so the player sees that
/// it took; a second finger on a held button changes nothing.
class HoldButton final : public Engine::Component, public Engine::PointerHandler {
public:
    /// `onDown`, `onUp`, `face` (the object that shrinks; its own object if left out), `glow` (shown while held),
    /// `interactable`, and `key`, the keyboard key that does the same: the face shows it held too.
    void Describe(Engine::Fields& fields) override;

    bool IsPressed() const { return pressed; }
    /// Whether the face shows a press: of a finger, of its key, or asked for.
    bool LooksPressed() const { return pressed || shownPressed || keyHeld; }
    /// Shows the press without a finger, as a held key does.
    void ShowPressed(bool isPressed);
    /// Off, presses do nothing; a held press is let go.
    void SetInteractable(bool value);

    Engine::Event<> onDown;
    Engine::Event<> onUp;

private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnPointerDown(const Engine::Pointer& pointer) override;
    void OnPointerUp(const Engine::Pointer& pointer) override;
    void OnFrame(float dt) override;
    void ShowFace();

    Engine::Ref<Engine::SceneObject> face, glow;
    Engine::Vec2 faceScale{1, 1};
    std::string key;
    std::optional<Engine::Key> shownKey;
    bool interactable = true;
    bool pressed = false, shownPressed = false, keyHeld = false;
    int finger = -1;  ///< The pointer that holds it.
};

}  // namespace XLQ::Combat
