/*
 * Sends commands to an InputManager by direct calls and checks how a commanded unit's state
 * machine answers. Commanded builds a unit tied to that manager and puts it into a Listening
 * state, which writes commands to a shared trace. It also adds Walking and Leaping, move and jump
 * states with empty entry and exit, so that transitions into them can be checked without the rest
 * of a stage.
 */
#include "UnitFixture.h"
#include "combat/input/InputManager.h"
#include "combat/states/AirStates.h"

using namespace CombatTest;
using namespace Engine;

namespace {

// Shared by the Listening states and not part of the fixture, so it outlives a test; the fixture's
// constructor clears it.
std::string trace;

/// Takes every command quietly, noting the ones that move or jump.
class Listening final : public UnitState {
public:
    std::string Name() override { return "Listening"; }
    void OnInputMoveLeft() override { trace += "left "; }
    void OnInputMoveRight() override { trace += "right "; }
    void OnInputJump() override { trace += "jump "; }
    void OnInputStopMove() override { trace += "stop "; }
};

/// A move and a jump that can be entered.
class Walking final : public MoveState {
public:
    void EnterState() override {}
    void ExitState() override {}
};
class Leaping final : public JumpState {
public:
    void EnterState() override {}
    void ExitState() override {}
};

class PlayerInput : public UnitTest {
protected:
    PlayerInput() {
        trace.clear();
        // Keyboard and touch are switched off so that the commands come from the test's own calls
        // alone.
        input =
            Spawn("InputManager: {enableKeyboardInput: false, enableTouchInput: false}")->GetComponent<InputManager>();
    }

    /// A unit that the player commands through `input`, in the listening state.
    CharacterComponenManager& Commanded() {
        // Spawned inactive so that the input manager is set before the unit wakes; activating it
        // and stepping once then starts it with the manager in place.
        const auto object = Spawn("extends: TestUnit\nactive: false");
        auto& unit = *object->GetComponent<CharacterComponenManager>();
        unit.SetInputManager(input);
        object->SetActive(true);
        Step();
        auto& machine = Machine(unit);
        // Add hands back the new state, which becomes the current one. The other two are only
        // registered, to be entered by later transitions.
        machine.SetCurrentState(machine.Add<Listening>());
        machine.Add<Walking>();
        machine.Add<Leaping>();
        return unit;
    }

    Ref<InputManager> input;
};

TEST_F(PlayerInput, CommandsReachOnlyTheCommandedUnitsCurrentState) {
    auto& commanded = Commanded();
    auto& other = AddUnit({3, 0});
    input->OnInputLeftDown();
    input->OnInputRightDown();
    input->OnInputJump();
    input->StopMove();
    EXPECT_EQ(trace, "left right jump stop ");
    EXPECT_EQ(Current(other), "Idle");
    EXPECT_EQ(Current(commanded), "Listening");
}

TEST_F(PlayerInput, EntrancesWalkOnInTheHeldDirection) {
    const struct {
        bool intro, holdLeft;
        int direction;
        std::vector<std::string> played;
    } cases[] = {
        {true, true, -1, {"Move once"}},
        {true, false, 1, {"Move once"}},
        {false, true, -1, {"Move once"}},
        {false, false, 1, {"Move once"}},
    };
    for (const auto& [intro, holdLeft, direction, played] : cases) {
        auto& unit = Commanded();
        auto& machine = Machine(unit);
        // The direction must be held before the entrance state runs, since that state reads it to
        // decide where to walk. Nothing releases it between rows, so the next row's press has to
        // win over the one before.
        holdLeft ? input->OnInputLeftDown() : input->OnInputRightDown();
        // Drops the clips played during the setup, so that the later check sees the entrance
        // alone.
        TakePlayed();
        if (intro) {
            // The intro moves on when it is ticked, while the revival below does so on being
            // entered and gets no tick.
            machine.SetCurrentState(machine.Add<IntroState>());
            Tick(unit);
        } else {
            machine.Add<RevivalState>();
            machine.ChangeState("Revival");
        }
        EXPECT_EQ(Current(unit), "Move") << (intro ? "intro" : "revival");
        EXPECT_EQ(unit.CharacterMovement().Direction(), direction);
        EXPECT_TRUE(unit.CharacterMovement().IsMoveOn());
        EXPECT_EQ(TakePlayed(), played) << "the revival clip is skipped when a direction is held";
        // The manager is shared by all rows, so the old unit has to go before the next one is
        // commanded.
        unit.Owner().DestroyNow();
    }
}

TEST_F(PlayerInput, AJumpOutOfASkillFacesTheHeldDirection) {
    // A jump breaks off a skill only from the ground, so there must be a floor, and the tick lets
    // the unit notice it.
    Spawn("extends: Floor");
    auto& unit = Commanded();
    Tick(unit);
    input->OnInputLeftDown();
    // Turns the unit right while left is held. Listening does not turn it, so the -1 at the end
    // can only come from the jump.
    unit.CharacterMovement().SetDirection(1, false);
    Skill(unit).BeTriggered();
    input->OnInputJump();
    EXPECT_EQ(Current(unit), "Jump");
    EXPECT_EQ(unit.CharacterMovement().Direction(), -1);
}

}  // namespace
