/*
 * Checks where widgets land: each test loads a small canvas with Show, may change it, and compares
 * Bounds with figures worked out by hand. Fixed figures assume a 1280 by 720 screen with y growing
 * upwards. A change needs a Step before Bounds is read.
 */
#include "UiTest.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiText.h"

using namespace Engine;

namespace {

using UiLayout = UiTest;

TEST_F(UiLayout, AnchorsFollowTheScreenAndKeepAMoveMadeInPlay) {
    Show(R"(
    Corner: {position: [-10, -20], UiRect: {anchor: TopRight, size: [100, 50]}}
    Folder:
      children: {Sheet: {UiRect: {anchor: Fill, margin: [1, 2, 3, 4]}}})");
    EXPECT_EQ(Bounds("Corner"), (Rect{{1170, 650}, {1270, 700}}));

    Object("Corner")->GetTransform().Translate({-5, 0});
    for (const Vec2 pixels : {Vec2{1024, 768}, Vec2{2340, 1080}, Vec2{1280, 720}}) {
        Screen::SetPixelSize(pixels.x, pixels.y);
        Step();
        EXPECT_EQ(Bounds("Corner"), (Rect{Screen::Size() - Vec2{115, 70}, Screen::Size() - Vec2{15, 20}}));
        // Margins run left, top, right, bottom, so the lower left corner is {1, 4}.
        EXPECT_EQ(Bounds("Folder/Sheet"), (Rect{{1, 4}, Screen::Size() - Vec2{3, 2}}));
    }
}

TEST_F(UiLayout, ARowSharesItsSpareRoomAndSkipsWhatIsOff) {
    Show(R"(
    Row:
      UiRect: {anchor: BottomLeft, size: [400, 100]}
      RowLayout: {padding: 10, spacing: 20, crossAlign: Start}
      children:
        Fixed: {UiRect: {size: 40}}
        Off: {active: false, UiRect: {size: 500}}
        Badge: {UiRect: {size: 10, ignoreLayout: true}}
        One: {UiRect: {size: 30, grow: 1}}
        Two: {UiRect: {size: 30, grow: 2}})");

    EXPECT_EQ(Bounds("Row/Fixed"), (Rect{{10, 50}, {50, 90}}));
    // Growing children share 400 - 20 padding - 40 spacing - 40 for Fixed = 300 as 1:2, giving 100
    // and 200; their own width of 30 is not added. Off takes neither room nor a gap.
    EXPECT_EQ(Bounds("Row/One"), (Rect{{70, 60}, {170, 90}}));
    EXPECT_EQ(Bounds("Row/Two"), (Rect{{190, 60}, {390, 90}}));
    EXPECT_EQ(Bounds("Row/Badge").Center(), Vec2(200, 50));
}

TEST_F(UiLayout, AGridWrapsToItsWidthAndFitsItsRows) {
    Show(R"(
    Grid:
      UiRect: {anchor: TopLeft, size: [110, 0], fit: Height}
      GridLayout: {cell: 50, spacing: 10}
      children: {A: {UiRect: {}}, B: {UiRect: {}}, C: {UiRect: {}}})");
    // Two cells and a gap fill 50 + 10 + 50 = 110 exactly, so C wraps and the height becomes 110
    // too.
    EXPECT_EQ(Bounds("Grid"), (Rect{{0, 610}, {110, 720}}));
    EXPECT_EQ(Bounds("Grid/C"), (Rect{{0, 610}, {50, 660}}));

    Object("Grid/A")->Destroy();
    Step(2);
    EXPECT_EQ(Bounds("Grid"), (Rect{{0, 670}, {110, 720}}));
    EXPECT_EQ(Bounds("Grid/C"), (Rect{{60, 670}, {110, 720}}));
}

TEST_F(UiLayout, APanelGrowsAroundWrappedTextWithinOneFrame) {
    Show(R"(
    Panel:
      UiRect: {size: [200, 0], fit: Height}
      ColumnLayout: {crossAlign: Stretch}
      children:
        Text: {UiRect: {fit: Height}, UiText: {text: Short, size: 20, lineSpacing: 1, wrap: true}}
        Below: {UiRect: {size: 50}})");
    EXPECT_EQ(Bounds("Panel").Size(), Vec2(200, 70));

    auto& text = Get<UiText>("Panel/Text");
    text.SetText("A much longer text that cannot possibly stay on one line");
    Step();

    // Guards the next check: without real wrapping, it would prove nothing about growth.
    ASSERT_GE(text.Lines().LineCount(), 3);
    EXPECT_EQ(Bounds("Panel").Size().y, 50 + 20 * text.Lines().LineCount());
    EXPECT_EQ(Bounds("Panel/Below").min, Bounds("Panel").min);
}

}  // namespace
