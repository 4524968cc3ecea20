#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Key.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

/// One close action on the back-key stack, and the object whose screen it closes. The action runs only while that
/// object exists and is active, so it may use whatever lives on it.
struct BackStruct {
    std::function<void()> act;
    Engine::Ref<Engine::SceneObject> listener;
    bool overEveryScreen = false;  ///< Outlives ClearStack while its object shows, as an ad over the screens does.
};

/// Makes the back key (Escape) close the top-most open screen. Every screen that should answer it pushes its close
/// action on one stack for the run; a press pops and runs the newest entry whose owner is still shown, and the oldest
/// entry (the menu's quit question) is never popped: it runs on every press that reaches it.
///
/// One lives on the persistent managers, beside `GameEventSysten`; a second one that comes alive while it lives does
/// nothing. A single-mode scene load empties the stack after the new scene's objects are enabled, so a screen of that
/// scene pushes its entry when it starts or later; an additive load keeps the stack.
class ApplicationHandler final : public Engine::Component {
public:
    static void AddBackPressListenner(std::function<void()> action, Engine::SceneObject& objectCaller);
    /// For something shown over every screen: its entry stays through ClearStack as long as it shows, since the
    /// screens that open beneath it empty the stack for themselves.
    static void AddOverEveryScreen(std::function<void()> action, Engine::SceneObject& objectCaller);
    /// The stage's result views call this as they open.
    static void ClearStack();
    /// Does what a press of the back key does, whether or not the key is allowed now (the on-screen back button).
    static void InvokeBack();
    /// How many entries wait, skipped ones included.
    static int StackCount();

    /// Whether the back key is heard. `GameEventSysten` switches it along with UI input.
    static bool IsAllowBack();
    static void SetIsAllowBack(bool value);
    /// Runs on each press of the back key, before the stack is worked.
    static Engine::Event<>& OnBack();

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame(float dt) override;

    void ActionOnBackPressed();

    std::string back = "Escape";  ///< The name of the back key.
    Engine::Key backKey = Engine::Key::Escape;
};
