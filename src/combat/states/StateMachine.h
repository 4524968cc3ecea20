#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace XLQ::Combat {

class IAnimation;
class IComponentManager;
class IdleState;
class IMovement;
class InputManager;
class ISkill;
class ISkillManager;
class IState;

/// A unit's string-keyed state machine: a table of states by name and exactly one current state, which receives
/// every tick, command, hit and event of the unit. Attacks and skills are states too, so casting one is changing to
/// the state named like it. The machine never refuses a change; the states decide what they allow.
///
/// The base defines no states. Each unit kind's machine creates and defines its own in `InitStates` (at least "Idle"
/// and "Die") and says in `OnSpawn` where a new life begins; the skill manager defines the attacks and skills.
/// There is no current state until then, and the forwarding handlers need one.
class StateMachine : public Engine::Component {
public:
    static constexpr std::string_view intro = "Intro", relax = "Relax", revival = "Revival", idle = "Idle",
                                      toggle = "Toggle", move = "Move", jump = "Jump", wallJump = "WallJump",
                                      chase = "Chase", jumpFall = "JumpFall", doubleJump = "DoubleJump",
                                      doubleJumpFall = "DoubleJumpFall", slideWall = "SlideWall", dash = "Dash",
                                      dashFall = "DashFall", die = "Die", beHit = "BeHit", victory = "Victory",
                                      airAttackFall = "AirAttackFall", climb = "Climb", forceJump = "ForceJump",
                                      wallJumpFall = "WallJumpFall";

    StateMachine();
    ~StateMachine() override;

    /// While the hub wakes the unit: handles, the stat holder's death and hit notices, the ready event, the player's
    /// commands, then `InitStates`. The start state is not used.
    virtual void InitAwake(IComponentManager& componentManager, std::string_view startState);
    /// Binds the player's commands to the handlers below; nothing without a command hub. Bindings are never removed.
    virtual void SetUpInput();
    virtual void OnStart() {}
    /// At every `Ready` of the unit. The base throws: each machine says where a new life begins.
    virtual void OnSpawn();
    virtual void OnRevival();
    virtual void OnIntro();
    virtual void OnVictory(int direction);
    virtual void OnRunOutOfHealth();
    /// Switches the unit's object off, near the end of its death.
    virtual void DisableOnDead();
    virtual void OnHit(int priority);
    /// Enters the state that `OnSpawn` made current (a delayed call of the enemy machines).
    virtual void EnterStateOnSpawn();

    /// Stores the state under its own `Name`, whatever `name` says, and initialises it.
    virtual void DefineStates(std::string_view name, Engine::Ref<IState> state);
    virtual void DefineDartAttack(std::string_view name, Engine::Ref<ISkill> dart);
    virtual void DefineAttacks(std::string_view name, Engine::Ref<ISkill> attack);
    /// A skill's input index is its place in the list; `inputIndex` is not used.
    virtual void DefineSkills(std::string_view name, Engine::Ref<ISkill> skill, int inputIndex);
    /// Empties the attack and skill lists; the states stay defined by name.
    virtual void ResetDefinedAttackAndSkills();
    /// As the `Define` forms, without initialising again.
    virtual void RedefineAttacks(std::string_view name, Engine::Ref<ISkill> attack);
    virtual void RedefineSkills(std::string_view name, Engine::Ref<ISkill> skill);
    virtual void InitStates() {}
    /// Exits the current state, then enters the one stored under `name`; changing to the current state re-enters
    /// it. An unknown name throws `std::out_of_range` after the exit.
    virtual void ChangeState(std::string_view name);

    virtual void OnInputAttack();
    virtual void OnInputJump();
    virtual void OnInputMoveLeft();
    virtual void OnInputMoveRight();
    virtual void OnInputStopMove();
    /// Offers the skill at that index to the current state; an index out of range throws.
    virtual void OnInputSkill(int skillId);
    virtual void OnInputDarts();
    /// The base throws: machines of units that dash replace it.
    virtual void OnInputDash();
    virtual void OnInputTool();
    virtual void OnFinishCastingSkill(bool isSkill);
    /// Seconds of game time, from the hub's tick.
    virtual void UpdateState(float deltaTime);
    /// Triggers the first attack, which starts when it is ready.
    virtual void Attack();
    virtual void Reborn();
    virtual void CheckForOpponentInTheSight() {}
    virtual void AddForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force);
    virtual void OnReady() {}
    /// Nothing before a state is current.
    virtual void OnSwitchAiMode();
    virtual void OnUnitTargetableChanged(Engine::Ref<IComponentManager> unit);

    Engine::Ref<IState> CurrentState() const { return currentState; }
    /// The state stored under `name`, or none.
    Engine::Ref<IState> DefinedState(std::string_view name) const;
    const std::vector<Engine::Ref<ISkill>>& CharacterAttacks() const { return characterAttacks; }
    const std::vector<Engine::Ref<ISkill>>& CharacterSkills() const { return characterSkills; }
    Engine::Ref<ISkill> CharacterDartsSkill() const { return characterDartsSkill; }

protected:
    /// Makes a state that the machine owns for the rest of its life; `InitStates` defines it afterwards.
    template <class T, class... Args>
    Engine::Ref<T> CreateState(Args&&... args) {
        auto& made = ownedStates.emplace_back(std::make_unique<T>(std::forward<Args>(args)...));
        return static_cast<T*>(made.get());
    }
    /// Makes the state current without entering it.
    void SetCurrentState(Engine::Ref<IState> state) { currentState = state; }
    IState& Current() const;

    Engine::Ref<IComponentManager> componentManager;
    Engine::Ref<IState> currentState;
    std::map<std::string, Engine::Ref<IState>, std::less<>> definedState;
    Engine::Ref<IMovement> movement;
    Engine::Ref<IAnimation> anim;
    Engine::Ref<ISkillManager> skillManager;
    Engine::Ref<InputManager> inputManager;
    std::vector<Engine::Ref<ISkill>> characterAttacks;
    std::vector<Engine::Ref<ISkill>> characterSkills;
    Engine::Ref<ISkill> characterDartsSkill;
    Engine::Ref<IdleState> idleState;

private:
    std::vector<std::unique_ptr<IState>> ownedStates;
};

}  // namespace XLQ::Combat
