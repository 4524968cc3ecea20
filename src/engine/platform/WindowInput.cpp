/*
 * Translates single SDL events into the engine's key, text, pointer, wheel and focus events.
 * ToInputEvent picks the case and leaves keys to ToKey and positions to MouseEvent and
 * FingerEvent, which convert them to logical screen points. No state is kept between events, and
 * one without a meaning here gives an empty optional.
 */
#include "engine/platform/WindowInput.h"

#include <SDL.h>

#include <limits>
#include <utility>

#include "engine/render/Screen.h"

namespace Engine {
namespace {

// Scancodes may share a key, as Enter and keypad Enter do. Digit0 is listed here because SDL
// places 0 after 9, outside the run from 1 to 9 that ToKey computes.
constexpr std::pair<SDL_Scancode, Key> NAMED_KEYS[] = {
    {SDL_SCANCODE_0, Key::Digit0},       {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},  {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_TAB, Key::Tab},        {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},      {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
};

std::optional<Key> ToKey(SDL_Scancode code) {
    // Relies on Key holding A to Z and Digit1 to Digit9 without gaps, in SDL's order:
    // SDL_SCANCODE_C is 2 steps past A and becomes the value of Key::A plus 2.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return after(Key::Digit1, code - SDL_SCANCODE_1);
    for (const auto& [named, key] : NAMED_KEYS)
        if (named == code) return key;
    return std::nullopt;
}

PointerEvent MouseEvent(PointerPhase phase, int x, int y) {
    return {MousePointer, phase, Screen::ToLogical(Vec2(x, y))};
}

PointerEvent FingerEvent(PointerPhase phase, const SDL_TouchFingerEvent& finger) {
    // Finger ids have 64 bits and are folded into 1 to the largest int: id 0 becomes 1. The
    // remainder stays below that largest int, so adding 1 cannot overflow.
    const int id = 1 + static_cast<int>(static_cast<Uint64>(finger.fingerId) % std::numeric_limits<int>::max());
    // SDL gives finger positions as fractions of the window, so they are scaled to pixels first:
    // 0.5 across 800 pixels is 400.
    return {id, phase, Screen::ToLogical(Vec2(finger.x, finger.y) * Screen::PixelSize())};
}

}  // namespace

std::optional<InputEvent> ToInputEvent(const SDL_Event& event) {
    // SDL reports the first finger a second time, as a mouse; those events are dropped.
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Scancodes stand for places on the keyboard, whatever its layout. The repeats of a
            // held key are not filtered out and arrive as further presses.
            if (const auto key = ToKey(event.key.keysym.scancode)) return KeyEvent{*key, event.type == SDL_KEYDOWN};
            break;
        case SDL_TEXTINPUT:
            return TextEvent{event.text.text};
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            return MouseEvent(PointerPhase::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Moves are passed on whichever button is held, but presses and releases only for the
            // left one.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            return MouseEvent(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up, event.button.x,
                              event.button.y);
        case SDL_MOUSEWHEEL:
            return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN:
            return FingerEvent(PointerPhase::Down, event.tfinger);
        case SDL_FINGERMOTION:
            return FingerEvent(PointerPhase::Move, event.tfinger);
        case SDL_FINGERUP:
            return FingerEvent(PointerPhase::Up, event.tfinger);
        case SDL_WINDOWEVENT:
            // The main loop pushes this event before it pauses the runtime, so it is not lost to
            // the check for a pause.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusLostEvent{};
            break;
    }
    return std::nullopt;
}

}  // namespace Engine
