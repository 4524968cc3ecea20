#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "support/EngineTest.h"

/// Runs the toolkit on one screen canvas named "Ui", and presses it through the real input queue.
class UiTest : public EngineTest {
protected:
    UiTest();

    /// Loads a scene whose canvas has the children in `yaml`, which is indented by at least four spaces.
    /// Every button in it writes its name to `clicks`.
    void Show(const std::string& yaml);

    static Engine::Ref<Engine::SceneObject> Object(const std::string& path);
    template <class T>
    static T& Get(const std::string& path) {
        return *Object(path)->GetComponent<T>();
    }
    static Engine::Rect Bounds(const std::string& path) { return Get<Engine::UiRect>(path).Bounds(); }

    /// Each of these runs the frames that deliver it.
    void Send(Engine::InputEvent event);
    void Down(Engine::Vec2 point, int pointer = 1);
    void Move(Engine::Vec2 point, int pointer = 1);
    void Up(Engine::Vec2 point, int pointer = 1);
    void Tap(Engine::Vec2 point);
    void Tap(const char* textOrPath);
    void Press(Engine::Key key);

    std::vector<std::string> clicks;
};

/// Writes down what pointers do to its object.
class PointerLog final : public Engine::Component, public Engine::PointerHandler {
public:
    std::string heard;

private:
    using Pointer = Engine::Pointer;

    void OnPointerEnter(const Pointer&) override { heard += "enter "; }
    void OnPointerExit(const Pointer&) override { heard += "exit "; }
    void OnPointerDown(const Pointer&) override { heard += "down "; }
    void OnPointerUp(const Pointer&) override { heard += "up "; }
    void OnClick(const Pointer&) override { heard += "click "; }
    bool WantsDrag(const Pointer&) const override { return true; }
    void OnDrag(const Pointer& pointer) override {
        heard += "drag" + std::to_string(static_cast<int>(pointer.PositionIn(Owner()).x)) + " ";
    }
};

namespace Engine {
void PrintTo(const Rect& rect, std::ostream* out);
}
