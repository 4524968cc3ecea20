/*
 * Drives toggles, sliders, choice lists and input fields with taps, drags and keys, as a player
 * would, and checks what they report and show. Show builds the controls from YAML, Get and Object
 * find them by path, and the listeners collect the reported values in lists. Comparing whole lists
 * also catches a change that is announced twice or should have been silent.
 */
#include "UiTest.h"
#include "engine/ui/ChoiceList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiProbe.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using Controls = UiTest;

TEST_F(Controls, AGroupKeepsOneToggleOnAndTheSilentSetterTellsNobody) {
    Show(R"(
    Tabs:
      extends: UI/Kit/Tabs
      children:
        A: {extends: UI/Kit/Tab, Toggle: {isOn: true}}
        B: {extends: UI/Kit/Tab})");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"})
        Get<Toggle>("Tabs/" + name).onChanged.Add(this, [&, name](bool on) {
            changes.push_back(name + (on ? " on" : " off"));
        });

    Tap("Tabs/B");
    Tap("Tabs/B");
    EXPECT_TRUE(Object("Tabs/B/Lit")->IsActive());
    // Switching A on silently still switches B off, together with its light, but adds nothing to
    // the list. The second tap on B had no effect either, as a tab that is on stays on.
    Get<Toggle>("Tabs/A").SetOnSilently(true);

    EXPECT_THAT(changes, ElementsAre("A off", "B on"));
    EXPECT_FALSE(Get<Toggle>("Tabs/B").IsOn());
    EXPECT_FALSE(Object("Tabs/B/Lit")->IsActive());
}

TEST_F(Controls, ASliderPutsItsKnobUnderThePointerWithinItsRange) {
    Show("    Volume: {extends: UI/Kit/Slider, Slider: {min: 10, max: 20, wholeNumbers: true}}");
    std::vector<float> values;
    Get<Slider>("Volume").onChanged.Add(this, [&](float value) { values.push_back(value); });

    Down({643, 360});
    // The pointer is at 643, but whole numbers pull the knob to 15, the middle of 10 to 20, at
    // 640.
    EXPECT_FLOAT_EQ(Bounds("Volume/Track/Run/Knob").Center().x, 640);
    Move({645, 360});
    Move({1200, 100});
    Move({0, 100});

    // Moving to 645 still means 15 and is not reported again. Beyond the ends the value stops at
    // 20 and 10, and the drag holds even when the pointer leaves the slider's height.
    EXPECT_THAT(values, ElementsAre(15, 20, 10));
}

TEST_F(Controls, AChoiceListOpensOnScreenOverItsNeighboursAndClosesOnAnyTap) {
    Show(R"(
    Choice: {extends: UI/Kit/Choice, UiRect: {anchor: Bottom}, ChoiceList: {options: [Red, Green, Blue]}}
    Later: {UiRect: {anchor: Fill, margin: [0, 0, 0, 64]}, Button: {}})");
    std::vector<int> values;
    Get<ChoiceList>("Choice").onChanged.Add(this, [&](int value) { values.push_back(value); });

    // The first tap opens the list by its current choice, the second picks from it.
    Tap("Red");
    Tap("Blue");
    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre("Blue"));

    Tap("Blue");
    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre("Blue", "Red", "Green", "Blue"));
    Tap({100, 600});
    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre("Blue"));
    EXPECT_THAT(values, ElementsAre(2));
    // The tap beside the list closes it and goes no further: the button named Later lies under
    // that point but gets no click.
    EXPECT_THAT(clicks, ElementsAre("Outside"));
}

TEST_F(Controls, AFieldEditsWholeCharacters) {
    Show("    Name: {extends: UI/Kit/InputField, InputField: {maxLength: 4}}");
    const auto& field = Get<InputField>("Name");
    Send(TextEvent{"unheard"});

    Tap("Name");
    Send(TextEvent{"aé\n灯笼xyz"});
    // The limit counts characters, not bytes, and the newline is dropped before counting, so these
    // four take up nine bytes.
    EXPECT_EQ(field.Text(), "aé灯笼");

    Press(Key::Left);
    // The caret stands before 笼, so 灯 goes and "<" takes its place. Delete then removes the two
    // bytes of é as one character.
    Press(Key::Backspace);
    Send(TextEvent{"<"});
    Press(Key::Home);
    Press(Key::Right);
    Press(Key::Delete);
    EXPECT_EQ(field.Text(), "a<笼");

    // A press close to the left edge puts the caret before the first character.
    Down({Bounds("Name").min.x + 2, 360});
    Send(TextEvent{"ß"});
    EXPECT_EQ(field.Text(), "ßa<笼");
}

TEST_F(Controls, OnlyTheFocusedFieldTakesKeysAndAMaskedOneShowsDots) {
    Show(R"(
    Pin: {extends: UI/Kit/InputField, UiRect: {anchor: Top}, InputField: {digitsOnly: true}}
    Secret: {extends: UI/Kit/InputField, InputField: {masked: true}})");
    std::vector<std::string> ended;
    for (const char* name : {"Pin", "Secret"})
        Get<InputField>(name).onEndEdit.Add(this, [&](const std::string& text) { ended.push_back(text); });

    Tap("Pin");
    Send(TextEvent{"4a2"});
    // Moving the focus ends the first edit and Enter ends the second, after which the 3 reaches
    // nobody. The listener gets the real text where the screen shows one dot per character.
    Tap("Secret");
    Send(TextEvent{"灯1"});
    Press(Key::Enter);
    Send(TextEvent{"3"});

    EXPECT_THAT(ended, ElementsAre("42", "灯1"));
    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre("42", "••"));
}

TEST_F(Controls, ALongLineSlidesToKeepTheCaretInView) {
    Show("    Name: {extends: UI/Kit/InputField}");
    const auto caretInView = [] { return Bounds("Name/Window").Contains(Bounds("Name/Window/Text/Caret").Center()); };

    Tap("Name");
    Send(TextEvent{std::string(80, 'W')});
    EXPECT_TRUE(caretInView());
    // The text is listed whole although the window shows just a part of it.
    EXPECT_THAT(UiProbe::VisibleTexts(), ElementsAre(std::string(80, 'W')));
    Press(Key::Home);
    EXPECT_TRUE(caretInView());
}

}  // namespace
