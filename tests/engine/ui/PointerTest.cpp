/*
 * Checks which widget gets a pointer's events, and in what order. Scenes stack or spread widgets
 * on one canvas, and taps go in through the input queue. Results are read from `clicks`, which
 * Show fills from the buttons, or from the `heard` text of a PointerLog, where the order of the
 * words matters. The last test asks UiProbe instead, which names the obstacle without pressing
 * anything.
 */
#include "UiTest.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiProbe.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Pointers = UiTest;

// The middle of the 1280 by 720 screen, where a widget without an anchor or position sits.
const Vec2 CENTER{640, 360};

// Each step takes the current winner out of the way, so the order of `clicks` is the stacking
// order. Lifted wins by its canvas order although it is the first sibling; among the rest, later
// siblings lie on top. Caption is last of all yet blocks nothing, and a tap on Icon counts for its
// parent Front.
TEST_F(Pointers, ATapReachesOnlyTheTopMostLiveWidget) {
    Show(R"(
    Lifted: {Canvas: {order: 1}, UiRect: {size: 100}, Button: {}}
    Back: {UiRect: {size: 100}, Button: {}}
    Middle: {UiRect: {size: 100}, Button: {}, UiGroup: {}}
    Front:
      UiRect: {size: 100}
      Button: {}
      children: {Icon: {UiImage: {}}}
    Caption: {UiText: {text: Never in the way}})");

    Tap(CENTER);
    Object("Lifted")->SetActive(false);
    Tap(CENTER);
    Object("Front")->SetSiblingIndex(0);
    Tap(CENTER);
    Get<UiGroup>("Middle").SetClickThrough(true);
    Tap(CENTER);

    EXPECT_THAT(clicks, ElementsAre("Lifted", "Front", "Middle", "Back"));
}

TEST_F(Pointers, ShadesAndDisabledWidgetsSwallowATap) {
    Show(R"(
    Back: {Button: {}}
    Shade: {UiRect: {anchor: Left, size: 100}, UiImage: {color: "#00000000"}}
    Disabled: {UiRect: {size: 100}, Button: {interactable: false}}
    Group:
      UiGroup: {interactable: false}
      children: {Inside: {UiRect: {anchor: Right, size: 100}, Button: {}}})");

    // The taps hit a fully transparent image, a disabled button and a button disabled through its
    // group. Back lies under all three, and the tap at x = 300 shows that it would have answered.
    for (const float x : {50, 640, 1230}) Tap({x, 360});
    EXPECT_THAT(clicks, IsEmpty());
    Tap({300, 360});
    EXPECT_THAT(clicks, ElementsAre("Back"));
}

TEST_F(Pointers, TwoFingersHoldTwoButtonsEvenAtTimeScaleZero) {
    Show(R"(
    Run: {UiRect: {anchor: BottomLeft, size: 100}, Button: {}}
    Jump: {UiRect: {anchor: BottomRight, size: 100}, Button: {}})");
    Time::SetScale(0);

    // Each finger has its own id, so the press of one must survive the release of the other.
    Down({50, 50}, 1);
    Down({1230, 50}, 2);
    EXPECT_TRUE(Get<Button>("Run").IsPressed());
    EXPECT_TRUE(Get<Button>("Jump").IsPressed());

    Up({1230, 50}, 2);
    EXPECT_TRUE(Get<Button>("Run").IsPressed());
    EXPECT_FALSE(Get<Button>("Jump").IsPressed());

    Up({1230, 50}, 1);  // Let go over the other button: a click for neither.
    EXPECT_FALSE(Get<Button>("Run").IsPressed());
    EXPECT_THAT(clicks, ElementsAre("Jump"));
}

TEST_F(Pointers, AHandlerFollowsItsPointerBeyondItsEdge) {
    Show("    Pad: {scale: 2, UiRect: {size: 100}, PointerLog: {}}");

    Down(CENTER);
    Move(CENTER + Vec2{300, 0});
    Move(CENTER + Vec2{-80, 0});
    Up(CENTER + Vec2{-80, 0});

    // Drag positions are in the pad's own units: at scale 2, 300 pixels read as 150 and -80 as
    // -40. The pad reaches 100 pixels from its centre, so the first move leaves it and the second
    // returns, which is why the release still clicks.
    EXPECT_EQ(Get<PointerLog>("Pad").heard, "enter down exit drag150 enter drag-40 up click exit ");
}

TEST_F(Pointers, AnInterruptedPressEndsWithOneUpAndNoClick) {
    Show("    Pad: {UiRect: {size: 100}, PointerLog: {}}");
    const std::function<void()> interruptions[] = {
        [&] { GetSystem<UiInput>().SetEnabled(false); },
        [&] { Object("Pad")->SetActive(false); },
        [&] { Send(FocusLostEvent{}); },
    };
    for (const auto& interrupt : interruptions) {
        std::string& heard = Get<PointerLog>("Pad").heard;
        Down(CENTER);
        heard.clear();
        interrupt();
        Step();
        // The up must come from the interruption itself, as the finger is still down here.
        EXPECT_THAT(heard, testing::StartsWith("up "));

        heard.clear();
        // Both switches are restored whatever the interruption was, so that the late release could
        // reach the pad and the next round starts from the same state.
        GetSystem<UiInput>().SetEnabled(true);
        Object("Pad")->SetActive(true);
        Up(CENTER);
        EXPECT_THAT(heard, testing::Not(testing::ContainsRegex("up|click")));
    }
}

TEST_F(Pointers, AClickThatSwitchesInputOffStopsTheNextInTheSameFrame) {
    Show("    Buy: {Button: {}}");
    Get<Button>("Buy").onClick.Add(this, [] { GetSystem<UiInput>().SetEnabled(false); });

    // Events are pushed directly because Send runs a frame after each one. The queue holds down 1,
    // down 2, up 1, up 2; the first up clicks and switches input off, so the second must not
    // click, nor may the button stay pressed.
    for (const auto phase : {PointerPhase::Down, PointerPhase::Up})
        for (const int finger : {1, 2}) GetSystem<Input>().Push(PointerEvent{finger, phase, CENTER});
    Step();

    EXPECT_THAT(clicks, ElementsAre("Buy"));
    EXPECT_FALSE(Get<Button>("Buy").IsPressed());
}

TEST_F(Pointers, AButtonMayDestroyItsOwnCanvas) {
    Show("    Close: {Button: {}, PointerLog: {}}");
    // The path "." is the canvas itself, so the button and its PointerLog go away while the click
    // is still being handled. The second tap must find nothing.
    Get<Button>("Close").onClick.Add(this, [] { Object(".")->DestroyNow(); });

    Tap(CENTER);
    Tap(CENTER);

    EXPECT_THAT(clicks, ElementsAre("Close"));
}

TEST_F(Pointers, AWorldCanvasIsPressedThroughTheCameraAndLiesBehindTheScreen) {
    Show("    Corner: {position: [790, 360], UiRect: {anchor: BottomLeft, size: 40}, Button: {}}");
    const auto sign = Spawn(R"(
      position: [2, 0]
      scale: 0.0166667
      Canvas: {space: World, order: 9}
      UiRect: {size: [100, 40]}
      PointerLog: {})");
    const std::string& heard = sign->GetComponent<PointerLog>()->heard;

    // The taps count on 60 pixels to a world unit: x = 2 lies at 640 + 120 = 760, and the sign
    // covers x 710 to 810 and y 340 to 380. The first tap misses it. The second, at {800, 370}, is
    // inside both the sign and Corner, and the screen button wins despite the sign's order of 9.
    Tap(CENTER);
    Tap({800, 370});
    EXPECT_EQ(heard, "");
    Tap({760, 360});
    EXPECT_EQ(heard, "enter down up click exit ");
}

TEST_F(Pointers, TheProbeSaysWhatKeepsATapFromItsTarget) {
    Show(R"(
    Under: {UiRect: {anchor: Left, size: 100}, Button: {}, UiText: {text: Play}}
    Shade: {UiRect: {anchor: Left, size: 200}, UiImage: {}}
    Locked: {UiRect: {anchor: Top, size: 100}, Button: {interactable: false}}
    Off: {active: false, Button: {}}
    Faded: {UiGroup: {alpha: 0}, UiText: {text: Ghost}}
    Window:
      UiRect: {anchor: Right, size: 100, clip: true}
      children: {Beyond: {position: [0, 200], UiRect: {size: 50}, Button: {}, UiText: {text: Far}}}
    Open: {UiRect: {size: 100}, Button: {}, children: {Label: {UiText: {text: "<color=#ff0000>Play</color>"}}}})");

    using enum UiProbe::Obstacle;
    // "Play" is the text of both Under and Open; the search settles on the one that can be tapped,
    // although Under comes first. "pen" shows that part of a name is no match.
    const std::pair<const char*, UiProbe::Obstacle> cases[] = {
        {"Play", None},    {"Ui/Open", None}, {"Under", Covered},        {"Locked", Disabled}, {"Off", Hidden},
        {"Ghost", Hidden}, {"Far", Hidden},   {"Window/Beyond", Hidden}, {"pen", Missing},
    };
    for (const auto& [query, obstacle] : cases) EXPECT_EQ(UiProbe::Find(query).obstacle, obstacle) << query;
    EXPECT_EQ(UiProbe::Find("Under").problem, "is covered by Ui/Shade");
    // Covered text still counts as visible, and colour tags are stripped. Buttons are judged
    // differently: the covered Under is left out, while the disabled Locked stays in.
    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre("Play", "Play"));
    EXPECT_THAT(UiProbe::VisibleButtons(), ElementsAre("Ui/Locked", "Ui/Open"));
}

}  // namespace
