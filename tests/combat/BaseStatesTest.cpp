/*
 * Puts single character states onto test units and checks how they answer clip ends, hits,
 * victories, skill commands and AI switches. Results are read from the name of the current state,
 * from the clips requested and from a string that the Noting states append to. Clip requests pile
 * up until TakePlayed collects them, so tests empty that list before the step they measure. Larger
 * tests run tables whose rows carry a function that adds the right state type to a machine.
 */
#include <functional>

#include "UnitFixture.h"
#include "combat/NotImplemented.h"
#include "combat/states/AirStates.h"
#include "combat/states/WallStates.h"

using namespace CombatTest;
using namespace Engine;

namespace {

// The machine builds the Noting states without handing them the fixture, so they reach this string
// at file level. It outlives a single test and has to be cleared before each use.
std::string trace;

/// Base states with the refused handlers that a victory calls filled in, noting into the trace.
template <class Base>
class Noting : public Base {
public:
    void OnInputMoveLeft() override { trace += "left "; }
    void OnInputMoveRight() override { trace += "right "; }
    void OnInputStopMove() override { trace += "stop "; }
    // This replaces the entry of the base state, so a clip requested on entering a Noting state
    // does not come from that state's own EnterState. The this-> is needed because Name belongs to
    // a base that depends on the template parameter.
    void EnterState() override { trace += this->Name() + ".enter "; }
    void ExitState() override {}
};

class BaseStates : public UnitTest {
protected:
    BaseStates() { trace.clear(); }

    /// Makes `state` current on a new unit without entering it; clip requests so far are dropped.
    template <class State>
    Ref<State> Begin(CharacterComponenManager*& unit) {
        // The unit is handed back through the parameter, so callers may pass a pointer that is not
        // set yet; the return value is the state.
        unit = &AddUnit({0, 0});
        auto state = Machine(*unit).Add<State>();
        Machine(*unit).SetCurrentState(state);
        TakePlayed();
        return state;
    }
};

TEST_F(BaseStates, EntrancesHandOverAtTheirThresholdAndTheRestOnlyPastIt) {
    const struct {
        std::function<Ref<IState>(TestMachine&)> make;
        std::string clip;
        // True for states that move on slightly before their clip ends, false for those that wait
        // for the full length.
        bool handsOverAtThreshold;
    } cases[] = {
        {[](TestMachine& m) { return m.Add<IntroState>(); }, "Intro", true},
        {[](TestMachine& m) { return m.Add<RevivalState>(); }, "Revival", true},
        {[](TestMachine& m) { return m.Add<RelaxState>(); }, "Relax", false},
        {[](TestMachine& m) { return m.Add<DieState>(); }, "Die", false},
    };
    for (const auto& [make, clip, atThreshold] : cases) {
        // The clip is 2 s long, so 1.9 is 95% of the way through and 2.0 is its end. Intro and
        // Revival hand over at both times, Relax and Die only at 2.0.
        for (const float time : {1.9f, 2.0f}) {
            auto& unit = AddUnit({0, 0});
            auto& machine = Machine(unit);
            machine.SetCurrentState(make(machine));
            Anim(unit).length[clip] = 2;
            Anim(unit).time[clip] = time;
            Tick(unit);
            // Dying leads to no further state; it ends with the unit's object being switched off.
            const bool handedOver = clip == "Die" ? !unit.Owner().IsActive() : Current(unit) == "Idle";
            EXPECT_EQ(handedOver, time == 2.0f || atThreshold) << clip << " at " << time;
            // Removing the unit lets the next round start at the same spot without an earlier one
            // standing there.
            unit.Owner().DestroyNow();
        }
    }
}

TEST_F(BaseStates, AnIntroWithNothingHeldEndsInIdleWithTheIdleClipAskedForLast) {
    CharacterComponenManager* unit;
    // Begin does not enter the intro and no clip time is set, so a single tick is enough to finish
    // it.
    Begin<IntroState>(unit);
    Tick(*unit);
    EXPECT_EQ(Current(*unit), "Idle");
    // The order matters: the looping request comes first and the single one last.
    EXPECT_EQ(TakePlayed(), (std::vector<std::string>{"Idle loop", "Idle once"}));
}

TEST_F(BaseStates, OnlyTheStandingStatesFlinchAtAHit) {
    const struct {
        std::function<Ref<IState>(TestMachine&)> make;
        bool flinches;
    } cases[] = {
        {[](TestMachine& m) { return m.Add<StandingIdle>(); }, true},
        {[](TestMachine& m) { return m.Add<ToggleState>(); }, true},
        {[](TestMachine& m) { return m.Add<RelaxState>(); }, true},
        {[](TestMachine& m) { return m.Add<RevivalState>(); }, true},
        {[](TestMachine& m) { return m.Add<MoveState>(); }, false},
        {[](TestMachine& m) { return m.Add<ChaseState>(); }, false},
        {[](TestMachine& m) { return m.Add<JumpFallState>(); }, false},
        {[](TestMachine& m) { return m.Add<DashState>(); }, false},
        {[](TestMachine& m) { return m.Add<SlideWallState>(); }, false},
        {[](TestMachine& m) { return m.Add<ClimbState>(); }, false},
        {[](TestMachine& m) { return m.Add<VictoryState>(); }, false},
        {[](TestMachine& m) { return m.Add<IntroState>(); }, false},
    };
    // One unit serves all rows, as setting the current state replaces the previous one and the hit
    // is the only thing measured.
    auto& unit = AddUnit({0, 0});
    auto& machine = Machine(unit);
    for (const auto& [make, flinches] : cases) {
        const auto state = make(machine);
        machine.SetCurrentState(state);
        // Drops what adding and setting the state may have requested, so that only the hit's own
        // clip is left to compare.
        TakePlayed();
        // The hit goes to the machine, so this also covers its passing on to the current state.
        machine.OnHit(3);
        EXPECT_EQ(TakePlayed(), flinches ? std::vector<std::string>{"Hit once"} : std::vector<std::string>{})
            << state->Name();
    }
}

TEST_F(BaseStates, AVictoryWalksOnOrStopsAsEachStateSays) {
    const struct {
        std::function<Ref<IState>(TestMachine&)> make;
        int direction;
        // The trace lists the movement handlers called and the state is where the unit ends up.
        // The two are independent: Move with direction 0 stops and plays the victory clip but
        // stays in Move, while Idle and Chase change to Victory and call no handler.
        std::string trace, state;
        std::vector<std::string> played;
    } cases[] = {
        {[](TestMachine& m) { return m.Add<Noting<MoveState>>(); }, 1, "right ", "Move", {}},
        {[](TestMachine& m) { return m.Add<Noting<MoveState>>(); }, -1, "left ", "Move", {}},
        {[](TestMachine& m) { return m.Add<Noting<MoveState>>(); }, 0, "stop ", "Move", {"Victory once"}},
        {[](TestMachine& m) { return m.Add<Noting<JumpState>>(); }, 0, "stop ", "Jump", {}},
        {[](TestMachine& m) { return m.Add<Noting<DashState>>(); }, 0, "stop ", "Dash", {}},
        {[](TestMachine& m) { return m.Add<StandingIdle>(); }, 0, "", "Victory", {"Victory once"}},
        {[](TestMachine& m) { return m.Add<Noting<ChaseState>>(); }, 1, "", "Victory", {"Victory once"}},
        {[](TestMachine& m) { return m.Add<ToggleState>(); }, 0, "", "Toggle", {}},
        {[](TestMachine& m) { return m.Add<DieState>(); }, 1, "", "Die", {}},
    };
    // The bindings carry other names than the fields so that trace still means the string at the
    // top of the file.
    for (const auto& [make, direction, expectedTrace, expectedState, expectedPlayed] : cases) {
        auto& unit = AddUnit({0, 0});
        auto& machine = Machine(unit);
        // Victory is added to each machine beforehand, so a state that changes to it finds it
        // there.
        machine.Add<VictoryState>();
        const auto state = make(machine);
        machine.SetCurrentState(state);
        TakePlayed();
        // The constructor clears the trace once per test, which is not enough for a loop over
        // several states.
        trace.clear();
        state->OnVictory(direction);
        EXPECT_EQ(trace, expectedTrace) << state->Name() << " " << direction;
        EXPECT_EQ(Current(unit), expectedState) << state->Name() << " " << direction;
        EXPECT_EQ(TakePlayed(), expectedPlayed) << state->Name() << " " << direction;
        unit.Owner().DestroyNow();
    }
}

TEST_F(BaseStates, AVictoryOffAWallMovesAwayFromIt) {
    CharacterComponenManager* unit;
    const auto slide = Begin<Noting<SlideWallState>>(unit);
    unit->CharacterMovement().SetDirection(1, false);
    // Direction 0 names no side, so the -1 expected below comes from turning away from the wall
    // that the unit faced at 1.
    slide->OnVictory(0);
    EXPECT_EQ(trace, "stop ");
    EXPECT_EQ(unit->CharacterMovement().Direction(), -1);
    EXPECT_TRUE(unit->CharacterMovement().IsMoveOn());
}

TEST_F(BaseStates, TheVictoryWalkOffWaitsForTheGroundAndHappensOncePerVisit) {
    Spawn("extends: Floor");
    auto& unit = AddUnit({0, 3});
    auto& machine = Machine(unit);
    machine.Add<VictoryState>();
    // Sets the state without entering it, as elsewhere; the later ChangeState is the call that
    // starts a new visit.
    machine.SetCurrentState(machine.DefinedState("Victory"));
    // Facing left first makes the later direction of 1 a change that the walk-off has to bring
    // about.
    unit.CharacterMovement().SetDirection(-1, false);
    Tick(unit);
    EXPECT_FALSE(unit.CharacterMovement().IsMoveOn()) << "still in the air";

    // A second gives the unit time to fall from height 3 to the floor; requests made meanwhile are
    // dropped.
    RunFor(1);
    TakePlayed();
    // Three ticks on the ground may ask for the walk only once.
    Tick(unit, 3);
    EXPECT_EQ(unit.CharacterMovement().Direction(), 1);
    EXPECT_TRUE(unit.CharacterMovement().IsMoveOn());
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"Move once"}) << "once per visit";

    // Entering the state again resets its once-per-visit limit, even though the unit was already
    // in Victory.
    machine.ChangeState("Victory");
    Tick(unit);
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"Move once"}) << "a new visit walks off again";
}

TEST_F(BaseStates, SkillCommandsAreIgnoredWhereNoSkillMayStartAndRefusedInAWallJump) {
    const struct {
        std::function<Ref<IState>(TestMachine&)> make;
        bool starts;
    } cases[] = {
        {[](TestMachine& m) { return m.Add<StandingIdle>(); }, true},
        {[](TestMachine& m) { return m.Add<Noting<JumpState>>(); }, true},
        {[](TestMachine& m) { return m.Add<Noting<AirAttackFallState>>(); }, true},
        {[](TestMachine& m) { return m.Add<ClimbState>(); }, false},
        {[](TestMachine& m) { return m.Add<ForceJumpState>(); }, false},
        {[](TestMachine& m) { return m.Add<SlideWallState>(); }, false},
        {[](TestMachine& m) { return m.Add<IntroState>(); }, false},
        {[](TestMachine& m) { return m.Add<DieState>(); }, false},
        {[](TestMachine& m) { return m.Add<VictoryState>(); }, false},
    };
    for (const auto& [make, starts] : cases) {
        auto& unit = AddUnit({0, 0});
        auto& machine = Machine(unit);
        const auto state = make(machine);
        machine.SetCurrentState(state);
        // The command is given to the state itself. Where no skill may start, the state keeps its
        // name and throws nothing.
        state->OnTriggerSkill(machine.CharacterAttacks()[0]);
        EXPECT_EQ(Current(unit), starts ? "Attack" : state->Name());
        unit.Owner().DestroyNow();
    }

    CharacterComponenManager* unit;
    // Unlike the states in the table, the wall jump throws, and it has to do so before changing
    // state.
    const auto wallJump = Begin<WallJumpState>(unit);
    EXPECT_THROW(wallJump->OnTriggerSkill(Machine(*unit).CharacterAttacks()[0]), NotImplementedError);
    EXPECT_EQ(Current(*unit), "WallJump") << "a refusal changes nothing";
}

TEST_F(BaseStates, SwitchingTheAiOnInIdleChasesOnlyAKnownTarget) {
    CharacterComponenManager* unit;
    Begin<StandingIdle>(unit);
    Machine(*unit).Add<Noting<ChaseState>>();
    auto& machine = Machine(*unit);
    machine.OnSwitchAiMode();
    EXPECT_EQ(Current(*unit), "Idle") << "no target";

    auto& other = AddUnit({4, 0});
    unit->SkillManager().SetCurrentTarget(Ref<IComponentManager>(other));
    // A chase needs both a target and the AI mode switched on; here the target is known and only
    // the mode is missing.
    unit->SetAiMode(false);
    machine.OnSwitchAiMode();
    EXPECT_EQ(Current(*unit), "Idle") << "switched off";
    unit->SetAiMode(true);
    TakePlayed();
    machine.OnSwitchAiMode();
    EXPECT_EQ(Current(*unit), "Chase");
    // Noting replaces the entry of the chase state, so this request comes from elsewhere in the
    // switch.
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"Move once"});
}

}  // namespace
