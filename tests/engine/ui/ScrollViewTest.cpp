/*
 * Checks dragging, coasting, springing back and the wheel on a list of buttons longer than its
 * window. The fixture builds the list and then stops game time, so any motion seen here runs
 * without it. Tests send pointer events, let frames pass and read the offset from Scrolled, which
 * is 0 at the top and 1700 at the end.
 */
#include "engine/ui/ScrollView.h"

#include "UiTest.h"
#include "engine/time/Time.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Twenty buttons, 100 high, behind a window from y 210 to 510. The game is paused throughout.
class Scrolling : public UiTest {
protected:
    Scrolling() {
        std::string rows;
        // Doubled braces come out of fmt as single ones, giving "Row0: {UiRect: {size: 100},
        // Button: {}}, ".
        for (int i = 0; i < 20; ++i) rows += fmt::format("Row{}: {{UiRect: {{size: 100}}, Button: {{}}}}, ", i);
        Show(R"(
    List:
      UiRect: {size: 300, clip: true}
      ScrollView: {content: Rows}
      children:
        Rows:
          UiRect: {anchor: TopEdge, fit: Height}
          ColumnLayout: {crossAlign: Stretch}
          children: {)" +
             rows + "}");
        Time::SetScale(0);
    }

    // How far the top of the content has risen above the window's top edge; negative when it is
    // pulled below.
    static float Scrolled() { return Bounds("List/Rows").max.y - 510; }

    void Flick() {
        Down({640, 250});
        for (float y = 270; y <= 370; y += 20) Move({640, y});
        Up({640, 370});
    }
};

TEST_F(Scrolling, ADragBegunOnAButtonScrollsInsteadOfClicking) {
    Down({640, 250});
    Move({640, 255});
    EXPECT_TRUE(Get<Button>("List/Rows/Row2").IsPressed());
    Move({700, 400});
    EXPECT_FALSE(Get<Button>("List/Rows/Row2").IsPressed());
    // Holding still before letting go takes the speed out of the drag, so the list stays at 400 -
    // 250 = 150.
    Step(30);
    Up({700, 400});
    Step(30);

    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_FLOAT_EQ(Scrolled(), 150);
    EXPECT_FLOAT_EQ(Bounds("List/Rows").Center().x, 640);
}

TEST_F(Scrolling, ADragOutlivesTheRowThatItBeganOn) {
    Down({640, 250});
    Move({640, 300});
    Object("List/Rows/Row2")->SetActive(false);
    Move({640, 400});
    EXPECT_FLOAT_EQ(Scrolled(), 150);
}

TEST_F(Scrolling, AnUnsteadyTapClicksButNotOutsideTheWindow) {
    Down({640, 250});
    Move({643, 256});
    Up({643, 256});
    // Row3 reaches from y 110 to 210, so this point is on it but clipped away by the window.
    Tap({640, 150});
    EXPECT_THAT(clicks, ElementsAre("Row2"));
}

TEST_F(Scrolling, AFlickCoastsToRestUnlessItIsCaught) {
    Flick();
    Step(200);
    const float rest = Scrolled();
    // The finger itself moved only 120, so the rest is coasting.
    EXPECT_GT(rest, 300);
    Step(10);
    EXPECT_EQ(Scrolled(), rest);

    Flick();
    Tap({640, 300});
    const float caught = Scrolled();
    Step(10);
    EXPECT_EQ(Scrolled(), caught);
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Scrolling, ContentPastItsEndResistsAndSpringsBack) {
    Down({640, 500});
    Move({640, 200});
    // The finger pulled 300 down from the top, but the content gives way by less than half of
    // that.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    Up({640, 200});
    Step(60);
    EXPECT_FLOAT_EQ(Scrolled(), 0);

    Get<ScrollView>("List").SetProgress({0, 1});
    // Two rows are left, 200 high in a window of 300, so the old offset of 1700 is no longer
    // valid.
    for (int i = 2; i < 20; ++i) Object("List/Rows")->Child(i).SetActive(false);
    Step(60);
    EXPECT_FLOAT_EQ(Scrolled(), 0);
}

TEST_F(Scrolling, TheWheelAndCodeKeepToTheEnds) {
    // The wheel acts on what the mouse is over, so the mouse goes there first.
    Move({640, 300}, MousePointer);
    Send(WheelEvent{{0, -100}});
    EXPECT_FLOAT_EQ(Scrolled(), 1700);
    EXPECT_FLOAT_EQ(Get<ScrollView>("List").Progress().y, 1);

    Get<ScrollView>("List").Reveal(Get<UiRect>("List/Rows/Row5"));
    // Five rows of 100 lie above Row5, which ends up at the window's top edge.
    EXPECT_FLOAT_EQ(Scrolled(), 500);
}

}  // namespace
