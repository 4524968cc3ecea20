/*
 * Checks how raw key, pointer, wheel and text events become the state that a frame sees. Events
 * are pushed into a queue and take effect at the next step, so the helpers push a batch and then
 * step once. Some tests push engine events; others start from SDL events, which are translated
 * first.
 */
#include "engine/platform/Input.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

#include "engine/platform/WindowInput.h"
#include "engine/render/Screen.h"
#include "support/EngineTest.h"

using namespace Engine;
using enum PointerPhase;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

class InputTest : public EngineTest {
protected:
    void Frame(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) input.Push(event);
        Step();
    }

    // Goes through the same translation as real window events; those that translate to nothing are
    // dropped.
    void WindowFrame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& event : events)
            if (const auto translated = ToInputEvent(event)) input.Push(*translated);
        Step();
    }

    // Copies the frame's events into a vector, so that the matchers compare and print a plain
    // container.
    std::vector<PointerEvent> Events() const { return {input.PointerEvents().begin(), input.PointerEvents().end()}; }

    Input& input = GetSystem<Input>();
};

TEST_F(InputTest, AKeyGoesDownOnceHoweverOftenItRepeats) {
    input.Push(KeyEvent{Key::D, true});
    EXPECT_FALSE(input.IsHeld(Key::D)) << "not before the next frame";
    Step();
    EXPECT_TRUE(input.IsHeld(Key::D) && input.WentDown(Key::D));

    // A repeated press counts as typing but not as going down again.
    Frame({KeyEvent{Key::D, true}});
    EXPECT_TRUE(input.IsHeld(Key::D) && input.WasTyped(Key::D));
    EXPECT_FALSE(input.WentDown(Key::D));

    // A was never held, so its release must not be reported.
    Frame({KeyEvent{Key::D, false}, KeyEvent{Key::A, false}});
    EXPECT_TRUE(input.WentUp(Key::D));
    EXPECT_FALSE(input.IsHeld(Key::D) || input.WentUp(Key::A));
}

TEST_F(InputTest, AllThatHappensWithinAFrameIsSeenInThatFrameOnly) {
    // A tap shorter than a frame still shows both its ends, wheel steps add up (1 + 2 = 3) and
    // texts are joined in order.
    Frame({KeyEvent{Key::J, true}, KeyEvent{Key::J, false}, PointerEvent{1, Down, {1, 2}}, PointerEvent{1, Up, {3, 4}},
           WheelEvent{{0, 1}}, WheelEvent{{0, 2}}, TextEvent{"a"}, TextEvent{"灯"}});
    EXPECT_TRUE(input.WentDown(Key::J) && input.WentUp(Key::J));
    EXPECT_FALSE(input.IsHeld(Key::J));
    EXPECT_THAT(Events(), ElementsAre(FieldsAre(1, Down, Vec2(1, 2)), FieldsAre(1, Up, Vec2(3, 4))));
    EXPECT_EQ(input.Wheel().y, 3);
    EXPECT_EQ(input.TypedText(), "a灯");

    Step();
    EXPECT_FALSE(input.WentDown(Key::J) || input.WentUp(Key::J));
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_EQ(input.Wheel().y, 0);
    EXPECT_EQ(input.TypedText(), "");
}

TEST_F(InputTest, LosingTheFocusReleasesKeysAndCancelsEachPointer) {
    Frame({KeyEvent{Key::D, true}, PointerEvent{1, Down, {1, 1}}, PointerEvent{2, Down, {2, 2}},
           PointerEvent{2, Move, {5, 5}}});
    // The release comes after the focus is lost, when pointer 1 is already cancelled, so it adds
    // no third event. A cancel carries the pointer's last position, which for pointer 2 is the
    // moved one, (5, 5).
    Frame({FocusLostEvent{}, PointerEvent{1, Up, {1, 1}}});

    EXPECT_TRUE(input.WentUp(Key::D));
    EXPECT_FALSE(input.IsHeld(Key::D));
    EXPECT_THAT(Events(), ElementsAre(FieldsAre(1, Cancel, Vec2(1, 1)), FieldsAre(2, Cancel, Vec2(5, 5))));
    EXPECT_TRUE(input.HeldPointers().empty());
}

TEST_F(InputTest, TheWindowsKeysArriveUnderTheirNames) {
    // SDL places the scancode of 0 after that of 9, so digits cannot be mapped by counting up from
    // 0. The cases take both ends of the letters and digits.
    const std::pair<SDL_Scancode, std::string_view> cases[] = {
        {SDL_SCANCODE_A, "A"}, {SDL_SCANCODE_Z, "Z"},           {SDL_SCANCODE_0, "0"},    {SDL_SCANCODE_1, "1"},
        {SDL_SCANCODE_9, "9"}, {SDL_SCANCODE_ESCAPE, "Escape"}, {SDL_SCANCODE_END, "End"}};
    for (const auto& [code, name] : cases) {
        WindowFrame({{.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = code}}}});
        EXPECT_TRUE(input.WentDown(FindKey(name).value())) << name;
    }
}

TEST_F(InputTest, TheWindowsPointersArriveOnceInLogicalCoordinates) {
    // Half of 1280 by 720, so a pixel is 2 logical units, and y turns to point up: the finger
    // lands at 0.25 * 1280 = 320 and 720 - 180 = 540, the mouse at 20 and 720 - 40 = 680.
    Screen::SetPixelSize(640, 360);
    WindowFrame({
        {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.25f, .y = 0.25f}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}},
    });
    EXPECT_THAT(Events(),
                ElementsAre(FieldsAre(1, Down, Vec2(320, 540)), FieldsAre(MousePointer, Down, Vec2(20, 680))));
}

}  // namespace
