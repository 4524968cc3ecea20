#pragma once

#include <string_view>

#include "combat/states/IState.h"

namespace XLQ::Combat {

class IAnimation;
class IMovement;
class InputManager;
class ISkillManager;
class StateMachine;

/// What every shared state starts from: handles to the unit's parts, taken once when the machine defines the state,
/// and a body for each `IState` operation that ignores it. A state is a plain object that its machine owns.
///
/// Each state below gives each operation one of three bodies: concrete, empty, or refused. A refused one throws
/// `NotImplementedError` before it touches anything, so that a subclass that needs the command replaces it.
class UnitState : public Engine::Tracked, public IState {
public:
    void InitState(IComponentManager& componentManager) override;
    void UpdateState(float) override {}
    void EnterState() override {}
    void ExitState() override {}
    void OnInputMoveLeft() override {}
    void OnInputMoveRight() override {}
    void OnInputJump() override {}
    void OnInputAttack() override {}
    void OnInputTool() override {}
    void OnInputDash() override {}
    void OnInputStopMove() override {}
    void OnTriggerSkill(Engine::Ref<ISkill>) override {}
    void OnHit(int) override {}
    void OnVictory(int) override {}
    void OnHitClimbBlock() override {}
    void ForceByTrampolines(Engine::Vec2, Engine::Vec2) override {}
    void OnSwitchAiMode() override {}
    void OnUnitTargetableChanged(Engine::Ref<IComponentManager>) override {}

protected:
    /// Throws `NotImplementedError` naming this state and the operation.
    [[noreturn]] void Refuse(std::string_view operation);

    // Common actions of the shared states.
    /// Plays a clip by name once, or looping, at speed 1.
    void PlayOnce(std::string_view clip);
    void PlayLooping(std::string_view clip);
    void ChangeTo(std::string_view state);
    /// Faces `direction` and switches continuous forward movement on.
    void FaceAndWalk(int direction);
    /// Plays "Move" once, changes to "Move", then faces `direction` and walks.
    void WalkOn(int direction);
    /// The end of an entrance: walks on in the held direction, right tested first, or changes to "Idle" and plays
    /// "Idle" once.
    void HandOver();
    /// Lets the skill start: it changes to its own state if it is ready.
    static void LetSkillStart(const Engine::Ref<ISkill>& skill);
    bool HeldLeft() const;
    bool HeldRight() const;
    /// The victory rule: direction 1 is the state's own move-right, -1 its move-left, anything else `stop`.
    template <class Stop>
    void VictoryRule(int direction, Stop stop) {
        if (direction == 1)
            OnInputMoveRight();
        else if (direction == -1)
            OnInputMoveLeft();
        else
            stop();
    }
    /// Whether the clip has come within `margin` seconds of its end (at or past it when `inclusive`).
    bool ClipNearEnd(std::string_view clip, bool inclusive, float margin = 0.1f) const;

    Engine::Ref<IComponentManager> componentManager;
    Engine::Ref<IAnimation> anim;
    Engine::Ref<IMovement> movement;
    Engine::Ref<StateMachine> stateMachine;
    Engine::Ref<InputManager> inputManager;  ///< None for units that no player drives.
    Engine::Ref<ISkillManager> skillManager;
};

}  // namespace XLQ::Combat
