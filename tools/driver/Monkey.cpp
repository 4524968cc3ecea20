/*
 * Feeds the game random input until `Time::RealNow()` has moved on by the given seconds. Each turn
 * looks for the question whether to quit, then declines it, taps a control below `within`, or runs
 * a random entry of the action table, and rests for a random pause. Every choice is drawn from the
 * caller's `RandomSource`, and all input goes through `Player`, which runs the frames.
 */
#include "Monkey.h"

#include <algorithm>
#include <iterator>

#include "Player.h"
#include "Sight.h"
#include "engine/platform/Input.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/UiProbe.h"

namespace Driver {
namespace {

using namespace Engine;

constexpr std::string_view QUIT_QUESTION = "QUIT GAME?";
constexpr float LONGEST_PAUSE = 0.3f;

constexpr Key HELD_KEYS[] = {Key::A, Key::D};
// A key's share is how often it is listed: K has 3 chances in 11, J has 2, the others 1 each.
constexpr Key PRESSED_KEYS[] = {Key::J, Key::J, Key::K,      Key::K,         Key::K,    Key::L,
                                Key::U, Key::I, Key::Escape, Key::Backspace, Key::Enter};
constexpr const char* TEXTS[] = {"a", "7", " ", "@", "灯", "<color=#ff0000>", "{0}"};

// Returns a reference into `choices`, which must outlive its use and must not be empty; callers
// with a list of buttons check that first.
template <class Choices>
const auto& Pick(const Choices& choices, RandomSource& random) {
    return choices[random.Range(0, static_cast<int>(std::size(choices)))];
}

Vec2 AnyPoint(RandomSource& random) {
    // Braces fix the order of the two draws, x before y, so the same sequence of random values
    // gives the same point.
    return Vec2{random.Value(), random.Value()} * Screen::Size();
}

void TapAnywhere(RandomSource& random) {
    Player::Tap(AnyPoint(random));
}

void TapButton(RandomSource& random) {
    const auto buttons = Sight::Buttons();
    // A disabled button is tapped as well: that it does nothing is worth trying.
    Player::Tap(buttons.empty() ? AnyPoint(random) : UiProbe::Find(Pick(buttons, random)).point);
}

void DragAnywhere(RandomSource& random) {
    const Vec2 from = AnyPoint(random);
    const Vec2 to = AnyPoint(random);
    // At 55 frames a second this makes 3 to 22 moves: 0.05 * 55 = 2.75 rounds to 3, and 0.4 * 55
    // is 22.
    Player::Drag(from, to, random.Range(0.05f, 0.4f));
}

void PressKey(RandomSource& random) {
    Player::Press(Pick(PRESSED_KEYS, random));
}

// Leaves the key as it is over the actions that follow, so the hero can run while other keys are
// pressed.
void ToggleHeldKey(RandomSource& random) {
    const Key key = Pick(HELD_KEYS, random);
    Player::SetKey(key, !GetSystem<Input>().IsHeld(key));
    Player::WaitFrame();
}

void TypeText(RandomSource& random) {
    TapButton(random);  // It may be a field.
    Player::Type(Pick(TEXTS, random));
}

/// An action that stands here twice is twice as likely. Each runs at least one frame.
constexpr void (*ACTIONS[])(RandomSource&) = {TapButton, TapButton, TapButton, TapAnywhere,   DragAnywhere,
                                              PressKey,  PressKey,  PressKey,  ToggleHeldKey, TypeText};

/// Taps one of the controls below `within`, or closes what covers them all.
void TapWithin(RandomSource& random, const std::string& within) {
    std::vector<std::string> below;
    for (const auto& button : Sight::Buttons())
        if (button.starts_with(within)) below.push_back(button);
    if (below.empty()) return Player::Press(Key::Escape);
    Player::Tap(UiProbe::Find(Pick(below, random)).point);
}

bool IsAskedToQuit() {
    // Compares whole texts, so a longer text that merely contains the question does not count.
    return std::ranges::count(Sight::Texts(), QUIT_QUESTION) > 0;
}

void Decline() {
    if (const auto button = UiProbe::Find("Decline"))
        Player::Tap(button.point);
    else
        Player::Press(Key::Escape);
}

}  // namespace

void RunMonkey(double seconds, RandomSource& random, const std::string& within) {
    const double end = Time::RealNow() + seconds;
    while (Time::RealNow() < end) {
        if (IsAskedToQuit())
            Decline();
        else if (!within.empty())
            TapWithin(random, within);
        else
            Pick(ACTIONS, random)(random);
        // A pause below half a frame, about 0.009 s, rounds to no frame, which is why the actions
        // have to run frames themselves.
        Player::Wait(random.Range(0.0f, LONGEST_PAUSE));
    }
    // Releases both keys whether held or not; the release is only queued, so one more frame has to
    // run.
    for (const Key key : HELD_KEYS) Player::SetKey(key, false);
    Player::WaitFrame();
}

}  // namespace Driver
