/*
 * Sends raw key and pointer events through the stage's own controls and checks which command
 * handlers run on a unit's current state. The fixture connects a unit to the stage's input manager
 * and makes a Heeding state current, which lists the commands it gets. Each press or tap steps the
 * stage once, so its commands are in the list when the call returns.
 */
#include "UnitFixture.h"
#include "combat/input/InputManager.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/UiRect.h"

using namespace CombatTest;
using namespace Engine;

namespace {

/// Notes the commands that reach it as the unit's current state.
class Heeding final : public UnitState {
public:
    std::string Name() override { return "Heeding"; }
    void OnInputMoveLeft() override { heard.push_back("left"); }
    void OnInputMoveRight() override { heard.push_back("right"); }
    void OnInputJump() override { heard.push_back("jump"); }
    void OnInputAttack() override { heard.push_back("attack"); }
    void OnInputStopMove() override { heard.push_back("stop"); }

    std::vector<std::string> heard;
};

/// The stage with its controls, and a unit that the player commands through them.
class CommandChain : public UnitTest {
protected:
    CommandChain() {
        StartStage();
        hub = XLQ::Gameplay::GameplayManager::Instance()->Owner().GetComponentInChildren<InputManager>(true);
        // The unit is spawned inactive so that its input manager is already set when it is
        // switched on.
        const auto object = Spawn("extends: TestUnit\nactive: false");
        auto& unit = *object->GetComponent<CharacterComponenManager>();
        unit.SetInputManager(hub);
        object->SetActive(true);
        // The step lets the unit start up before Heeding takes the place of its state.
        Step();
        state = Machine(unit).Add<Heeding>();
        Machine(unit).SetCurrentState(state);
    }

    void Press(Key key) {
        // Press and release arrive in the same step, and both count: A gives "left" and then
        // "stop".
        GetSystem<Input>().Push(KeyEvent{key, true});
        GetSystem<Input>().Push(KeyEvent{key, false});
        Step();
    }

    void Tap(std::string_view button) {
        const Vec2 at = hub->Owner().Find("View/" + std::string(button))->GetComponent<UiRect>()->Bounds().Center();
        GetSystem<Input>().Push(PointerEvent{1, PointerPhase::Down, at});
        GetSystem<Input>().Push(PointerEvent{1, PointerPhase::Up, at});
        Step();
    }

    Ref<InputManager> hub;
    Ref<Heeding> state;
};

TEST_F(CommandChain, KeysAndTapsReachTheCurrentState) {
    Press(Key::J);
    Tap("Attack");
    Tap("Right");
    Press(Key::A);
    // Letting go of a direction adds a "stop", while jump and attack have no command for their
    // release.
    EXPECT_EQ(state->heard, (std::vector<std::string>{"jump", "attack", "right", "stop", "left", "stop"}));
}

TEST_F(CommandChain, APausedGameHearsNoKeyOrTap) {
    // As the stage pauses: time stands still and the on-screen controls are hidden.
    const Vec2 jump = hub->Owner().Find("View/Jump")->GetComponent<UiRect>()->Bounds().Center();
    Time::SetScale(0);
    hub->EnableView(false);
    Step();
    for (const Key key : {Key::J, Key::K, Key::U, Key::I, Key::L, Key::A, Key::D}) Press(key);
    GetSystem<Input>().Push(PointerEvent{1, PointerPhase::Down, jump});
    GetSystem<Input>().Push(PointerEvent{1, PointerPhase::Up, jump});
    Step();
    EXPECT_TRUE(state->heard.empty());
    Time::SetScale(1);
    hub->EnableView(true);
    Step();
    Press(Key::K);
    // One attack alone also shows that nothing pressed during the pause was kept for later.
    EXPECT_EQ(state->heard, (std::vector<std::string>{"attack"}));
}

}  // namespace
