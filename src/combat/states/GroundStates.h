#pragma once

#include "combat/states/UnitState.h"

namespace XLQ::Combat {

/// "Idle": standing. It lets skills start and flinches at hits. Its tick, its exit and the move, jump,
/// attack and stop commands are refused: each unit kind's idle decides those.
class IdleState : public UnitState {
public:
    std::string Name() override { return "Idle"; }
    /// Plays "Idle" looping.
    void EnterState() override;
    void UpdateState(float) override { Refuse("UpdateState"); }
    void ExitState() override { Refuse("ExitState"); }
    void OnInputMoveLeft() override { Refuse("OnInputMoveLeft"); }
    void OnInputMoveRight() override { Refuse("OnInputMoveRight"); }
    void OnInputJump() override { Refuse("OnInputJump"); }
    void OnInputAttack() override { Refuse("OnInputAttack"); }
    void OnInputStopMove() override { Refuse("OnInputStopMove"); }
    void OnTriggerSkill(Engine::Ref<ISkill> skill) override;
    void OnHit(int priority) override;
    /// The victory rule; otherwise it enters "Victory".
    void OnVictory(int direction) override;
    /// With the AI switched on and a target, the unit starts to chase it.
    void OnSwitchAiMode() override;
};

/// "Toggle": the weapon change. It lets skills start and flinches at hits; it ignores the victory.
class ToggleState : public UnitState {
public:
    std::string Name() override { return "Toggle"; }
    void EnterState() override;
    void OnTriggerSkill(Engine::Ref<ISkill> skill) override;
    void OnHit(int priority) override;
};

/// "Move": walking. Attacks and skills may start; hits do not interrupt it.
class MoveState : public UnitState {
public:
    std::string Name() override { return "Move"; }
    void UpdateState(float) override { Refuse("UpdateState"); }
    void EnterState() override { Refuse("EnterState"); }
    void ExitState() override { Refuse("ExitState"); }
    void OnInputMoveLeft() override { Refuse("OnInputMoveLeft"); }
    void OnInputMoveRight() override { Refuse("OnInputMoveRight"); }
    void OnInputJump() override { Refuse("OnInputJump"); }
    void OnInputStopMove() override { Refuse("OnInputStopMove"); }
    void OnInputAttack() override;
    void OnTriggerSkill(Engine::Ref<ISkill> skill) override;
    void OnHit(int) final {}
    /// The victory rule; otherwise its own stop and the "Victory" clip, without leaving the state it stopped in.
    void OnVictory(int direction) override;
};

/// "Chase": going after the current target. Skills may start; hits do not interrupt it.
class ChaseState : public UnitState {
public:
    std::string Name() override { return "Chase"; }
    void UpdateState(float) override { Refuse("UpdateState"); }
    void EnterState() override { Refuse("EnterState"); }
    void ExitState() override { Refuse("ExitState"); }
    void OnInputMoveLeft() override { Refuse("OnInputMoveLeft"); }
    void OnInputMoveRight() override { Refuse("OnInputMoveRight"); }
    void OnInputJump() override { Refuse("OnInputJump"); }
    void OnInputAttack() override { Refuse("OnInputAttack"); }
    void OnInputStopMove() override { Refuse("OnInputStopMove"); }
    void OnTriggerSkill(Engine::Ref<ISkill> skill) override;
    void OnHit(int) final {}
    /// Stops and enters "Victory", whatever the direction.
    void OnVictory(int direction) override;
};

/// "Dash": skills may start from it; `OnFinishDash` is the subclasses' end of the dash.
class DashState : public UnitState {
public:
    std::string Name() override { return "Dash"; }
    void UpdateState(float) override { Refuse("UpdateState"); }
    void EnterState() override { Refuse("EnterState"); }
    void ExitState() override { Refuse("ExitState"); }
    void OnInputMoveLeft() override { Refuse("OnInputMoveLeft"); }
    void OnInputMoveRight() override { Refuse("OnInputMoveRight"); }
    void OnInputJump() override { Refuse("OnInputJump"); }
    void OnInputAttack() override { Refuse("OnInputAttack"); }
    void OnInputDash() override { Refuse("OnInputDash"); }
    void OnInputStopMove() override { Refuse("OnInputStopMove"); }
    void OnTriggerSkill(Engine::Ref<ISkill> skill) override;
    void OnHit(int) final {}
    virtual void OnFinishDash() {}
    /// The victory rule; otherwise it ends the dash, stops its input and stands.
    void OnVictory(int direction) override;

protected:
    float dashElapse = 0;  ///< Seconds since the dash began; the subclasses' clock.
};

}  // namespace XLQ::Combat
