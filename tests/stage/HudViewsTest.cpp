/*
 * Checks the small views of the HUD one at a time: number texts, cooldown buttons, the dart gauge,
 * the weapon button's notes and the loading of panels. Most tests spawn a tiny object from inline
 * content, whose fields name the children that the view writes to, then drive the view and read
 * those children back. Only the panel test starts a stage, because it needs the real HUD canvas to
 * lay the panel over.
 */
#include "StageFixture.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "stage/hud/BtnSwitchWeapon.h"
#include "stage/hud/ControlButton.h"
#include "stage/hud/DartsChargerView.h"
#include "stage/hud/NumberText.h"

using namespace Engine;
using namespace XLQ::Gameplay;

namespace {

using HudViews = StageTest;

// Rounding comes before the text is built, so 0.96 becomes 1.0. The minus sign stays outside the
// grouping, so -1234567 reads -1,234,567.0.
TEST_F(HudViews, SecondsShowOneDecimalAndGroupThousands) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.3f, "0.3"},
                 {1, "1.0"},
                 {0.96f, "1.0"},
                 {999.9f, "999.9"},
                 {1234.5f, "1,234.5"},
                 {-2, "-2.0"},
                 {-1234567, "-1,234,567.0"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(FormatN1(value), text);
}

TEST_F(HudViews, ADashCooldownCountsDownByTenthsAndThenHides) {
    const auto button = Spawn(R"(
ControlButton: {imgCooldown: Shade, txtCooldown: Seconds}
children:
  Shade: {active: false, UiImage: {fill: Clockwise}}
  Seconds: {active: false, UiText: {}}
)");
    auto& control = *button->GetComponent<ControlButton>();
    // The content above names a shade and a text for the cooldown but no image for an icon.
    EXPECT_THROW(control.SetIcon({}), std::invalid_argument);
    auto& shade = *button->Find("Shade")->GetComponent<UiImage>();
    auto& seconds = *button->Find("Seconds")->GetComponent<UiText>();

    control.DoCooldown(1);
    // Starts with the text set by DoCooldown itself, before any frame has passed; later texts are
    // added only when they differ from the last.
    std::vector<std::string> shown{seconds.Text()};
    float halfway = 0;
    // The frames must outlast the one-second cooldown, since both children are expected to be
    // hidden afterwards.
    for (int frame = 1; frame <= 66; ++frame) {
        Step();
        // Texts count only while they are visible, so the list ends at 0.1 and holds no 0.0.
        if (seconds.Owner().IsActive() && seconds.Text() != shown.back()) shown.push_back(seconds.Text());
        if (frame == 28) halfway = shade.FillAmount();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1.0", "0.9", "0.8", "0.7", "0.6", "0.5", "0.4", "0.3", "0.2", "0.1"}));
    EXPECT_NEAR(halfway, 0.5f, 0.05f) << "the shade empties evenly";
    EXPECT_FALSE(seconds.Owner().IsActiveSelf());
    EXPECT_FALSE(shade.Owner().IsActiveSelf());

    control.DoCooldown(1);
    RunFor(0.5f);
    control.DoCooldown(1);
    // By now 1.1 s have passed since the first cooldown, which would have ended at 1.0. The second
    // has run 0.6 s, so about 0.4 s are left.
    RunFor(0.6f);
    EXPECT_TRUE(shade.Owner().IsActiveSelf()) << "a new cooldown replaces the running one";
    // Either text will do, because the time left lies close to where the rounding changes.
    EXPECT_TRUE(seconds.Text() == "0.4" || seconds.Text() == "0.5") << seconds.Text();
}

TEST_F(HudViews, TheDartGaugeShowsReadyDartsAndTheChargeOfTheNext) {
    const auto view = Spawn(R"(
DartsChargerView: {txtDartCount: Count, filledImage: Charge}
children:
  Count: {UiText: {text: "0"}}
  Charge: {UiImage: {fill: Up}}
)");
    auto& gauge = *view->GetComponent<DartsChargerView>();
    auto& count = *view->Find("Count")->GetComponent<UiText>();
    auto& charge = *view->Find("Charge")->GetComponent<UiImage>();
    // The whole part of the volume is the count and the rest is the charge: 2.75 gives 2 darts and
    // 0.75. The count is cut off, not rounded, so 2.9 still shows 2, and at 3 the charge starts
    // again from empty.
    const struct {
        float volume;
        const char* count;
        float charge;
    } cases[] = {{0, "0", 0}, {2.75f, "2", 0.75f}, {2.9f, "2", 0.9f}, {3, "3", 0}};
    for (const auto& [volume, shown, charged] : cases) {
        gauge.ShowDartsView(volume);
        EXPECT_EQ(count.Text(), shown) << volume;
        EXPECT_NEAR(charge.FillAmount(), charged, 1e-5f) << volume;
    }
}

TEST_F(HudViews, TheWeaponButtonFadesAndShowsOneNoteAtATime) {
    const auto made = Spawn(R"(
UiGroup: {}
Button: {}
BtnSwitchWeapon: {iconWeapon: Icon, txtNoti: Note}
children:
  Icon: {UiImage: {}}
  Note: {active: false, UiText: {}}
)");
    auto& button = *made->GetComponent<BtnSwitchWeapon>();
    auto& note = *made->Find("Note")->GetComponent<UiText>();
    button.SetInteractableState(false);
    EXPECT_EQ(made->GetComponent<UiGroup>()->Alpha(), 0.5f);

    button.ShowTextNoti("Only one weapon");
    RunFor(1.5f);
    button.ShowTextNoti("Another");
    EXPECT_EQ(note.Text(), "Only one weapon") << "a second note within 2 s is ignored";
    // It is now 2.1 s since the first note. It is gone, so the ignored call neither prolonged it
    // nor waited its turn; the text has to be asked for again.
    RunFor(0.6f);
    EXPECT_FALSE(note.Owner().IsActiveSelf());
    button.ShowTextNoti("Another");
    EXPECT_TRUE(note.Owner().IsActiveSelf());
    EXPECT_EQ(note.Text(), "Another");
}

TEST_F(HudViews, APanelIsLaidOverTheWholeHudAboveAllElse) {
    // The template is given an offset, half scale and a small centred rect on purpose, so that the
    // checks fail if loading leaves any of its size or scale in place.
    WriteContent("templates/UI/Panels/Quiet", R"(
position: [30, -40]
scale: 0.5
UiRect: {anchor: Center, size: [200, 100]}
UiImage: {color: "#1b1630"}
DartsChargerView: {txtDartCount: Count, filledImage: .}
children:
  Count: {UiText: {text: "0"}}
)");
    StartStage();
    const auto panel = Controller().LoadPanel<DartsChargerView>("Quiet");
    ASSERT_TRUE(panel);
    const auto& hud = *Controller().GameplayCanvas();
    // Later children are drawn over earlier ones, so the last place puts the panel on top.
    EXPECT_EQ(&panel->Owner(), &hud.Child(hud.ChildCount() - 1)) << "drawn last";
    const auto& rect = *panel->GetComponent<UiRect>();
    // The layout gets one step before the sizes are compared.
    Step();
    EXPECT_EQ(rect.Size(), hud.GetComponent<UiRect>()->Size()) << "it fills the HUD";
    EXPECT_EQ(panel->GetTransform().LocalScale(), Vec2(1));
}

}  // namespace
