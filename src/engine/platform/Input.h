#pragma once

#include <bitset>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/Key.h"
#include "engine/scene/Math.h"
#include "engine/scene/System.h"

namespace Engine {

/// The id of the mouse among the pointers. Fingers count from 1.
inline constexpr int MousePointer = 0;

enum class PointerPhase {
    Down,
    Move,  ///< The mouse also moves while it is not down.
    Up,
    Cancel,  ///< The press ended without the player letting go, so it is no click.
};

/// Something a finger or the mouse's left button did. Positions are logical screen coordinates, y up (see Screen).
struct PointerEvent {
    int id = MousePointer;
    PointerPhase phase = PointerPhase::Move;
    Vec2 position{};
};

/// A key going down or up. A down for a key that is held already is the keyboard's auto-repeat.
struct KeyEvent {
    Key key = Key::A;
    bool down = true;
};

/// Notches of the mouse wheel; y is positive away from the player.
struct WheelEvent {
    Vec2 notches{};
};

/// Typed characters, in UTF-8.
struct TextEvent {
    std::string text;
};

/// The window lost the focus: every key is released and every pointer cancelled.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, PointerEvent, WheelEvent, TextEvent, FocusLostEvent>;

/// What the player is doing with keys, mouse and fingers: `GetSystem<Input>()`.
///
/// The window, the driver and tests all feed one queue, which takes effect at the start of the next frame. The
/// answers then stay the same for that whole frame. A press and its release within one frame are both seen.
class Input final : public System {
public:
    void Push(InputEvent event);

    bool IsHeld(Key key) const { return held[Index(key)]; }
    bool WentDown(Key key) const { return wentDown[Index(key)]; }
    bool WentUp(Key key) const { return wentUp[Index(key)]; }
    /// The key went down or auto-repeated in this frame: what a text field wants of Backspace.
    bool WasTyped(Key key) const { return typed[Index(key)]; }

    /// This frame's pointer events in order. Each Down is answered, sooner or later, by exactly one Up or Cancel.
    std::span<const PointerEvent> PointerEvents() const { return pointerEvents; }
    /// The latest event of each pointer that is down now.
    std::span<const PointerEvent> HeldPointers() const { return heldPointers; }
    Vec2 MousePosition() const { return mousePosition; }
    /// Notches the wheel turned in this frame.
    Vec2 Wheel() const { return wheel; }
    /// The characters typed in this frame, in UTF-8.
    const std::string& TypedText() const { return text; }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    void OnInput() override;
    void Apply(const KeyEvent& event);
    void Apply(const PointerEvent& event);
    void Apply(const WheelEvent& event);
    void Apply(const TextEvent& event);
    void Apply(const FocusLostEvent& event);

    std::vector<InputEvent> queue;
    std::bitset<KeyCount> held, wentDown, wentUp, typed;
    std::vector<PointerEvent> pointerEvents, heldPointers;
    Vec2 mousePosition{}, wheel{};
    std::string text;
};

}  // namespace Engine
