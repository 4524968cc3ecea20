/*
 * Routes a unit's ticks, player commands, hits and death to one current state, and keeps the table
 * by which states are found by name. Waking stores the handles, subscribes to the unit's events
 * and then lets the subclass define its states. After that a command goes from the input hub
 * through a handler here to the current state, which may call back into `ChangeState` or `Attack`.
 * Attacks and skills sit both in the table and in ordered lists, because input picks them by index
 * while changes go by name.
 */
#include "combat/states/StateMachine.h"

#include "combat/IComponentManager.h"
#include "combat/NotImplemented.h"
#include "combat/input/InputManager.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/skills/CharacterSkillManager.h"
#include "combat/skills/ISkill.h"
#include "combat/states/GroundStates.h"
#include "combat/stats/CharacterStatManager.h"
#include "engine/scene/SceneObject.h"

namespace XLQ::Combat {

StateMachine::StateMachine() = default;
StateMachine::~StateMachine() = default;

// The order matters: `SetUpInput` reads `inputManager` and captures `componentManager`, and
// `InitStates` comes last because defining a state dereferences `componentManager` at once.
void StateMachine::InitAwake(IComponentManager& unit, std::string_view /*startState*/) {
    componentManager = &unit;
    movement = Engine::Ref<IMovement>(unit.CharacterMovement());
    anim = Engine::Ref<IAnimation>(unit.CharacterAnimation());
    inputManager = unit.InputManager();
    skillManager = Engine::Ref<ISkillManager>(unit.SkillManager());
    // Subscribed before the hub's own death handler, so that "Die" is current before the hub reports the death.
    unit.StatManager().AddRunOutOfHealthListener({this, &StateMachine::OnRunOutOfHealth});
    unit.StatManager().AddOnHitListener({this, &StateMachine::OnHit});
    // A pointer to a virtual member still dispatches to the override, so the subclass's `OnSpawn`
    // runs here and not the throwing base.
    unit.AddOnReadyListener({this, &StateMachine::OnSpawn});
    SetUpInput();
    InitStates();
}

void StateMachine::SetUpInput() {
    if (!inputManager) return;
    // The keys may go on reaching a unit that is switched off, as the hero is a while after a win: it heeds none.
    const auto whileActive = [this](void (StateMachine::*command)()) {
        // `command` is captured by value because the handler outlives this function. The call
        // through it is virtual, so a subclass changes a command by overriding its handler,
        // without binding again.
        return Engine::Handler<>{this, [this, command] {
                                     if (Owner().IsActive()) (this->*command)();
                                 }};
    };
    inputManager->AddCmdMoveRightListener(whileActive(&StateMachine::OnInputMoveRight));
    inputManager->AddCmdMoveLeftListener(whileActive(&StateMachine::OnInputMoveLeft));
    inputManager->AddCmdStopMoveListener(whileActive(&StateMachine::OnInputStopMove));
    inputManager->AddCmdJumpListener(whileActive(&StateMachine::OnInputJump));
    inputManager->AddCmdAttackListener(whileActive(&StateMachine::OnInputAttack));
    inputManager->AddCmdSkillListener({this, [this](int skill) {
                                           if (Owner().IsActive()) OnInputSkill(skill);
                                       }});
    inputManager->AddCmdToolListener(whileActive(&StateMachine::OnInputTool));
    inputManager->AddCmdDartsListener(whileActive(&StateMachine::OnInputDarts));
    inputManager->AddCmdDashListener(whileActive(&StateMachine::OnInputDash));
    // This command skips the active check, so the mode can be switched while the unit is off. The
    // unit is captured as it is now, hence `componentManager` must be set before binding.
    inputManager->AddCmdAiModeListener({this, [unit = componentManager] {
                                            if (unit) unit->SwitchAiMode();
                                        }});
}

void StateMachine::OnSpawn() {
    throw NotImplementedError("StateMachine.OnSpawn");
}

void StateMachine::OnRevival() {
    throw NotImplementedError("StateMachine.OnRevival");
}

void StateMachine::OnIntro() {
    throw NotImplementedError("StateMachine.OnIntro");
}

void StateMachine::OnVictory(int) {
    throw NotImplementedError("StateMachine.OnVictory");
}

void StateMachine::OnInputDash() {
    throw NotImplementedError("StateMachine.OnInputDash");
}

// The current state is not asked, so death cuts through whatever the unit is doing.
void StateMachine::OnRunOutOfHealth() {
    ChangeState(die);
}

void StateMachine::DisableOnDead() {
    Owner().SetActive(false);
}

void StateMachine::OnHit(int priority) {
    Current().OnHit(priority);
}

void StateMachine::EnterStateOnSpawn() {
    Current().EnterState();
}

void StateMachine::DefineStates(std::string_view /*name*/, Engine::Ref<IState> state) {
    // A state is stored under its own name: that is the name every other state changes to.
    definedState.insert_or_assign(state->Name(), state);
    // Initialising comes after storing, and a second state of the same name replaces the first in
    // the table. `currentState` is not touched, so a replaced state stays current until the next
    // change.
    state->InitState(*componentManager);
}

// The dart goes under the given `name`, not its own, and stays out of `characterSkills`, so no
// skill index reaches it; `OnInputDarts` does.
void StateMachine::DefineDartAttack(std::string_view name, Engine::Ref<ISkill> dart) {
    characterDartsSkill = dart;
    definedState.insert_or_assign(std::string(name), Engine::Ref<IState>(dart));
    dart->InitState(*componentManager);
}

void StateMachine::DefineAttacks(std::string_view name, Engine::Ref<ISkill> attack) {
    RedefineAttacks(name, attack);
    attack->InitState(*componentManager);
}

void StateMachine::DefineSkills(std::string_view name, Engine::Ref<ISkill> skill, int /*inputIndex*/) {
    RedefineSkills(name, skill);
    skill->InitState(*componentManager);
}

// Call this before redefining a set. Until new entries are added, `Attack` and `OnInputSkill`
// throw, because `at` finds empty lists.
void StateMachine::ResetDefinedAttackAndSkills() {
    characterAttacks.clear();
    characterSkills.clear();
}

void StateMachine::RedefineAttacks(std::string_view name, Engine::Ref<ISkill> attack) {
    // This appends and never replaces. With A in the list, redefining B without a reset gives {A,
    // B}, and `Attack` still triggers A.
    characterAttacks.push_back(attack);
    definedState.insert_or_assign(std::string(name), Engine::Ref<IState>(attack));
}

void StateMachine::RedefineSkills(std::string_view name, Engine::Ref<ISkill> skill) {
    // The order of calls fixes the input index: after a reset the first skill added answers to 0,
    // the second to 1.
    characterSkills.push_back(skill);
    definedState.insert_or_assign(std::string(name), Engine::Ref<IState>(skill));
}

// Needs a current state to exit, so the first one must be set through `SetCurrentState`. A state
// may call this from its own `EnterState`: the inner change completes first, and the outer one has
// nothing left to do after it.
void StateMachine::ChangeState(std::string_view name) {
    Current().ExitState();
    const auto found = definedState.find(name);
    // The old state is still current at this point although it has been exited.
    if (found == definedState.end()) throw std::out_of_range("no state named " + std::string(name));
    currentState = found->second;
    Current().EnterState();
}

Engine::Ref<IState> StateMachine::DefinedState(std::string_view name) const {
    const auto found = definedState.find(name);
    return found == definedState.end() ? nullptr : found->second;
}

// Turns a missing state into an error that names the unit, instead of a null dereference in each
// forwarding handler.
IState& StateMachine::Current() const {
    if (!currentState) throw std::logic_error("the state machine of " + Owner().Name() + " has no current state");
    return *currentState;
}

void StateMachine::OnInputAttack() {
    Current().OnInputAttack();
}

void StateMachine::OnInputJump() {
    Current().OnInputJump();
}

void StateMachine::OnInputMoveLeft() {
    Current().OnInputMoveLeft();
}

void StateMachine::OnInputMoveRight() {
    Current().OnInputMoveRight();
}

void StateMachine::OnInputStopMove() {
    Current().OnInputStopMove();
}

void StateMachine::OnInputSkill(int skillId) {
    // With two skills, index 2 throws; so does -1, which turns into a huge unsigned index.
    Current().OnTriggerSkill(characterSkills.at(skillId));
}

void StateMachine::OnInputDarts() {
    // The reference is empty for a unit without darts, so a state must test it, as `LetSkillStart`
    // does.
    Current().OnTriggerSkill(characterDartsSkill);
}

void StateMachine::OnInputTool() {
    Current().OnInputTool();
}

void StateMachine::OnFinishCastingSkill(bool /*isSkill*/) {
    ChangeState(idle);
}

void StateMachine::UpdateState(float deltaTime) {
    // Looking for opponents comes first: if a subclass changes state there, the new state gets
    // this tick.
    CheckForOpponentInTheSight();
    Current().UpdateState(deltaTime);
}

// Called by states that accept the attack command, so the current state has already had its say.
void StateMachine::Attack() {
    characterAttacks.at(0)->BeTriggered();
}

void StateMachine::Reborn() {
    ChangeState(idle);
}

void StateMachine::AddForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) {
    Current().ForceByTrampolines(position, force);
}

void StateMachine::OnSwitchAiMode() {
    if (currentState) currentState->OnSwitchAiMode();
}

void StateMachine::OnUnitTargetableChanged(Engine::Ref<IComponentManager> unit) {
    Current().OnUnitTargetableChanged(unit);
}

}  // namespace XLQ::Combat
