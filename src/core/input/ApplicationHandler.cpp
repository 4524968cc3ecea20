/*
 * Turns a press of the back key into one action from a stack of entries, each tied to an object.
 * `OnFrame` hears the key and raises `onBack`, which leads to `ActionOnBackPressed`; `InvokeBack`
 * takes the same path without a key. The stack and its switch live in a system, apart from the
 * component that listens.
 */
#include "core/input/ApplicationHandler.h"

#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiInput.h"

using namespace Engine;

namespace {

/// What the back key knows in this run.
struct BackKeyState final : System {
    Event<> onBack;
    std::vector<BackStruct> stackActionOnBack;
    bool isAllowBack = false;
    Ref<ApplicationHandler> handler;  ///< The one that hears the key.
};

BackKeyState& State() {
    return GetSystem<BackKeyState>();
}

bool IsShown(const Ref<SceneObject>& owner) {
    return owner && owner->IsActive();
}

}  // namespace

void ApplicationHandler::AddBackPressListenner(std::function<void()> action, SceneObject& objectCaller) {
    State().stackActionOnBack.push_back({std::move(action), &objectCaller});
}

void ApplicationHandler::AddOverEveryScreen(std::function<void()> action, SceneObject& objectCaller) {
    State().stackActionOnBack.push_back({std::move(action), &objectCaller, true});
}

void ApplicationHandler::ClearStack() {
    // An entry outlasts this only if it was added for every screen and its object is still shown.
    std::erase_if(State().stackActionOnBack,
                  [](const BackStruct& entry) { return !entry.overEveryScreen || !IsShown(entry.listener); });
}

void ApplicationHandler::InvokeBack() {
    State().onBack.Raise();
}

int ApplicationHandler::StackCount() {
    return static_cast<int>(State().stackActionOnBack.size());
}

bool ApplicationHandler::IsAllowBack() {
    return State().isAllowBack;
}

void ApplicationHandler::SetIsAllowBack(bool value) {
    State().isAllowBack = value;
}

Event<>& ApplicationHandler::OnBack() {
    return State().onBack;
}

void ApplicationHandler::Describe(Fields& fields) {
    fields("back", back);
    const auto key = FindKey(back);
    fields.Check(key.has_value(), "back", "is not the name of a key");
    if (key) backKey = *key;
}

void ApplicationHandler::OnCreated() {
    auto& state = State();
    // The first handler created takes the key and later ones stay idle; with two at work, one
    // press would run two actions.
    if (state.handler) return;
    state.handler = this;
    state.isAllowBack = true;
    state.onBack.Add(this, &ApplicationHandler::ActionOnBackPressed);
    Scenes::Loaded().Add(this, [](Scene&, LoadMode mode) {
        if (mode == LoadMode::Single) ClearStack();
    });
}

void ApplicationHandler::OnDestroyed() {
    // Frees the place, so that a handler created later can take over.
    if (State().handler.Get() == this) State().handler = nullptr;
}

void ApplicationHandler::OnFrame(float) {
    if (State().handler.Get() != this || !GetSystem<Input>().WentDown(backKey)) return;
    if (GetSystem<UiInput>().IsEnabled() && IsAllowBack()) InvokeBack();
}

void ApplicationHandler::ActionOnBackPressed() {
    auto& stack = State().stackActionOnBack;
    // With entries A, B and C where C is hidden, a press drops C, then removes and runs B. The
    // next press runs A, which stays.
    while (stack.size() > 1) {
        // Moved out and popped before it runs, because the action may itself add entries or clear
        // the stack.
        const BackStruct top = std::move(stack.back());
        stack.pop_back();
        if (IsShown(top.listener)) return top.act();
    }
    // The bottom entry is looked at, never taken: it answers every press that reaches it.
    if (!stack.empty() && IsShown(stack.front().listener)) {
        // A copy, since the action may change the stack and so destroy the stored function while
        // it is running.
        const auto act = stack.front().act;
        act();
    }
}
