/*
 * Reads single pixels of rendered interface elements to check fills, fading, clipping and the
 * states of a button. Brightness is taken from the red channel, so white reads as 255 and black as
 * 0.
 */
#include "UiTest.h"
#include "engine/render/Renderer.h"

using namespace Engine;

namespace {

class UiDrawing : public UiTest {
protected:
    /// How bright the picture is at an offset from the screen's centre, y up.
    static int RedAt(const Image& picture, Vec2 offset) { return picture.At(640 + offset.x, 360 - offset.y).r; }
    // This takes a new picture at each call. To compare several points of the same moment, capture
    // once and use the other overload.
    static int RedAt(Vec2 offset) { return RedAt(GetSystem<Renderer>().Capture(), offset); }
};

TEST_F(UiDrawing, AFillCoversItsShareFromTheRightSide) {
    // Which quarters are lit, clockwise from the top-right.
    const std::pair<const char*, const char*> cases[] = {
        {"Right, fillAmount: 0.5", "..##"},     {"Left, fillAmount: 0.5", "##.."},
        {"Up, fillAmount: 0.5", ".##."},        {"Down, fillAmount: 0.5", "#..#"},
        {"Clockwise, fillAmount: 0.7", "###."}, {"Clockwise, fillAmount: 1", "####"},
        {"Clockwise, fillAmount: 0", "...."},   {"CounterClockwise, fillAmount: 0.2", "...#"},
    };
    // The direction is the one the fill grows in, so half of Right lights the left side. Clockwise
    // starts at the top, with corners at 45, 135, 225 and 315 degrees: 0.7 reaches 252 and lights
    // three of them.
    for (const auto& [fill, expected] : cases) {
        const auto gauge = Spawn(fmt::format("{{Canvas: {{}}, UiRect: {{size: 100}}, UiImage: {{fill: {}}}}}", fill));
        Step();
        const Image picture = GetSystem<Renderer>().Capture();
        std::string lit;
        for (const Vec2 corner : {Vec2{45, 45}, Vec2{45, -45}, Vec2{-45, -45}, Vec2{-45, 45}})
            lit += RedAt(picture, corner) == 255 ? '#' : '.';
        EXPECT_EQ(lit, expected) << fill;
        // Removed at once, or the next gauge would be drawn over this one.
        gauge->DestroyNow();
    }
}

TEST_F(UiDrawing, GroupsFadeAndClipsCutAllBelowThem) {
    Show(R"(
    Ground: {UiImage: {color: "#000000"}}
    Window:
      UiRect: {size: 100, clip: true}
      UiGroup: {alpha: 0.5}
      children: {Wide: {UiRect: {size: 400}, UiGroup: {alpha: 0.5}, UiImage: {}}})");

    // The two alphas multiply: 0.5 * 0.5 * 255 is about 64 over black. At 55 the child, though 400
    // wide, is cut off by the window's edge at 50.
    EXPECT_NEAR(RedAt({45, 0}), 64, 2);
    EXPECT_EQ(RedAt({55, 0}), 0);
}

TEST_F(UiDrawing, AButtonLooksPressedAndDisabled) {
    Show("    Ok: {UiRect: {size: 200}, Button: {}, children: {Face: {UiImage: {}}}}");

    Down({640, 360});
    const int pressed = RedAt({0, 0});
    EXPECT_LT(pressed, 230);
    // 98 lies just inside the button's edge at 100, so it turns dark as soon as the face shrinks.
    EXPECT_LT(RedAt({98, 0}), 50) << "it should have shrunk";

    Up({640, 360});
    // The button needs a moment to grow back to its full size.
    RunFor(0.2f);
    EXPECT_EQ(RedAt({98, 0}), 255);

    Get<Button>("Ok").SetInteractable(false);
    EXPECT_LT(RedAt({0, 0}), pressed);
}

}  // namespace
