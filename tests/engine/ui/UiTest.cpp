/*
 * Turns a piece of YAML into a running canvas and feeds it input. The constructor gives EngineTest
 * the component names that scenes may use; Show then loads the scene and hooks up its buttons, and
 * must come before Object or anything built on it. Input helpers all end in Send, which queues one
 * event and runs a frame.
 */
#include "UiTest.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ChoiceList.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/UiText.h"

using namespace Engine;

namespace {

// The strings are the keys that the YAML in the tests uses, so a component used there needs an
// entry here.
ComponentTypes UiTypes() {
    ComponentTypes types;
    types.Add<Canvas>("Canvas").Add<UiRect>("UiRect").Add<UiGroup>("UiGroup");
    types.Add<UiImage>("UiImage").Add<UiText>("UiText").Add<PointerLog>("PointerLog");
    types.Add<RowLayout>("RowLayout").Add<ColumnLayout>("ColumnLayout").Add<GridLayout>("GridLayout");
    types.Add<Button>("Button").Add<Toggle>("Toggle").Add<ToggleGroup>("ToggleGroup").Add<Slider>("Slider");
    types.Add<ChoiceList>("ChoiceList").Add<InputField>("InputField").Add<ScrollView>("ScrollView");
    return types;
}

}  // namespace

// GoogleTest finds this through the namespace of Rect, so it has to stay in Engine; failed
// comparisons then print corners.
void Engine::PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.min.x << "," << rect.min.y << " to " << rect.max.x << "," << rect.max.y;
}

UiTest::UiTest() : EngineTest(UiTypes()) {}

void UiTest::Show(const std::string& yaml) {
    WriteContent("scenes/Ui", "Ui:\n  Canvas: {}\n  children:\n" + yaml);
    Scenes::Load("Ui");
    Step();
    // Runs once, after loading: a button created later is not recorded. The bare name is logged,
    // not the path, so buttons in one scene need different names to be told apart.
    for (const auto& button : Object(".")->GetComponentsInChildren<Button>(true))
        button->onClick.Add(this, [this, name = button->Owner().Name()] { clicks.push_back(name); });
}

// Paths start below the canvas, as in "Row/Fixed", unlike those UiProbe reports, which begin with
// "Ui/".
Ref<SceneObject> UiTest::Object(const std::string& path) {
    return Scenes::Find("Ui")->Find(path);
}

void UiTest::Send(InputEvent event) {
    GetSystem<Input>().Push(std::move(event));
    Step();
}

void UiTest::Down(Vec2 point, int pointer) {
    Send(PointerEvent{pointer, PointerPhase::Down, point});
}

void UiTest::Move(Vec2 point, int pointer) {
    Send(PointerEvent{pointer, PointerPhase::Move, point});
}

void UiTest::Up(Vec2 point, int pointer) {
    Send(PointerEvent{pointer, PointerPhase::Up, point});
}

void UiTest::Tap(Vec2 point) {
    Down(point);
    Up(point);
}

void UiTest::Tap(const char* textOrPath) {
    const auto target = UiProbe::Find(textOrPath);
    // A failed ASSERT leaves only this function; the calling test goes on without the tap.
    ASSERT_TRUE(target) << textOrPath << " " << target.problem;
    Tap(target.point);
}

void UiTest::Press(Key key) {
    Send(KeyEvent{key, true});
    Send(KeyEvent{key, false});
}
