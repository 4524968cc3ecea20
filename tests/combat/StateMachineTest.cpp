/*
 * Drives the state machine through unit fixtures and compares what it asked of its states with an
 * expected trace. Tracing states append each enter, exit and skill call to one string owned by the
 * fixture, so the order of calls is checked along with their number. Other tests cover the lookup
 * of states and skills by name and by input index.
 */
#include "UnitFixture.h"
#include "combat/NotImplemented.h"
#include "combat/states/AirStates.h"
#include "combat/states/WallStates.h"

using namespace CombatTest;
using namespace Engine;

namespace {

/// Writes what the machine asks of it into a shared trace.
class TracingState final : public UnitState {
public:
    // Holds a reference to the trace, so the string must outlive the state.
    TracingState(std::string name, std::string& trace) : name(std::move(name)), trace(trace) {}

    std::string Name() override { return name; }
    void EnterState() override { trace += name + ".enter "; }
    void ExitState() override { trace += name + ".exit "; }
    void OnTriggerSkill(Engine::Ref<ISkill> skill) override { trace += name + ".skill:" + skill->Name() + " "; }

private:
    std::string name;
    std::string& trace;
};

class Machines : public UnitTest {
protected:
    std::string trace;
};

TEST_F(Machines, AChangeToTheCurrentStateLeavesAndEntersItAgain) {
    // The unit already stands in the fixture's idle, whose exit is empty, so the trace begins with
    // Guard.
    auto& unit = AddUnit({0, 0});
    auto& machine = Machine(unit);
    machine.Add<TracingState>("Guard", trace);
    machine.ChangeState("Guard");
    machine.ChangeState("Guard");
    EXPECT_EQ(trace, "Guard.enter Guard.exit Guard.enter ");
}

TEST_F(Machines, AStateIsStoredUnderItsOwnNameAndAnUnknownNameFailsAfterTheExit) {
    auto& unit = AddUnit({0, 0});
    auto& machine = Machine(unit);
    // The key given here is ignored in favour of what Name() returns.
    machine.DefineStates("Alias", machine.CreateStatePublic<TracingState>("Guard", trace));
    EXPECT_TRUE(machine.DefinedState("Guard"));
    EXPECT_FALSE(machine.DefinedState("Alias"));

    machine.ChangeState("Guard");
    // The current state is left before the new name is looked up, so the throw comes with Guard
    // already exited.
    EXPECT_THROW(machine.ChangeState("Alias"), std::out_of_range);
    EXPECT_EQ(trace, "Guard.enter Guard.exit ");
}

TEST_F(Machines, RedefinedSkillsTakeTheInputIndexesWhileOldOnesKeepTheirNames) {
    auto& unit = AddUnit({0, 0}, R"(
children:
  Lunge: {NotingSkill: {skillName: Lunge}}
  Sweep: {NotingSkill: {skillName: Sweep}}
)");
    auto& machine = Machine(unit);
    const Ref<ISkill> lunge = unit.Owner().Find("Lunge")->GetComponent<NotingSkill>();
    const Ref<ISkill> sweep = unit.Owner().Find("Sweep")->GetComponent<NotingSkill>();
    machine.DefineSkills("Lunge", lunge, -1);
    machine.Add<TracingState>("Guard", trace);
    machine.ChangeState("Guard");

    machine.OnInputSkill(0);
    // Clears the attacks and the input indexes but not the states by name: Sweep then takes index
    // 0, while Lunge can still be entered.
    machine.ResetDefinedAttackAndSkills();
    EXPECT_TRUE(machine.CharacterAttacks().empty());
    machine.RedefineSkills("Sweep", sweep);
    machine.OnInputSkill(0);
    EXPECT_THROW(machine.OnInputSkill(1), std::out_of_range);
    EXPECT_EQ(trace, "Guard.enter Guard.skill:Lunge Guard.skill:Sweep ");

    machine.ChangeState("Lunge");
    EXPECT_EQ(machine.CurrentState().Get(), lunge.Get()) << "the old skill is still defined by name";
}

TEST_F(Machines, BeforeTheFirstLifeOnlyTheAiSwitchIsSafe) {
    // Without a first step the unit has not begun a life, so no current state is set.
    auto& unit = AddUnit({0, 0}, "", false);
    auto& machine = Machine(unit);
    EXPECT_FALSE(machine.CurrentState());
    EXPECT_NO_THROW(machine.OnSwitchAiMode());
    EXPECT_THROW(machine.OnInputAttack(), std::logic_error);
    EXPECT_THROW(machine.OnInputDash(), NotImplementedError) << "the base machine takes no dash";
}

TEST_F(Machines, TheSkillManagerDefinesTheAttacksAsStatesThatTheAttackCommandStarts) {
    auto& unit = AddUnit({0, 0});
    auto& machine = Machine(unit);
    ASSERT_EQ(machine.CharacterAttacks().size(), 1u);
    EXPECT_EQ(machine.DefinedState("Attack").Get(), machine.CharacterAttacks()[0].Get());
    machine.Attack();
    EXPECT_EQ(Current(unit), "Attack");
}

}  // namespace
