#pragma once

#include "combat/states/UnitState.h"

namespace XLQ::Combat {

/// "Jump" and, below, "DoubleJump": rising. Skills may start in the air; hits do not interrupt.
class JumpState : public UnitState {
public:
    std::string Name() override { return "Jump"; }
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
    /// The victory rule; otherwise its own stop, then `Stop`.
    void OnVictory(int direction) override;
};

class DoubleJumpState : public JumpState {
public:
    std::string Name() override { return "DoubleJump"; }
};

/// "JumpFall", and below "DoubleJumpFall" and "WallJumpFall": falling. Nothing is refused; skills may start.
class JumpFallState : public UnitState {
public:
    std::string Name() override { return "JumpFall"; }
    void OnTriggerSkill(Engine::Ref<ISkill> skill) override;
    void OnHit(int) final {}
    /// As the jump's.
    void OnVictory(int direction) override;
};

class DoubleJumpFallState : public JumpFallState {
public:
    std::string Name() override { return "DoubleJumpFall"; }
};

class WallJumpFallState : public JumpFallState {
public:
    std::string Name() override { return "WallJumpFall"; }
};

/// "AirAttackFall": the fall after an attack in the air. As the dash, but a dash command is only ignored.
class AirAttackFallState : public UnitState {
public:
    std::string Name() override { return "AirAttackFall"; }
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
    virtual void OnFinishDash() {}
    void OnVictory(int direction) override;
};

/// "ForceJump": the flight after a trampoline. No skill starts and the victory waits.
class ForceJumpState : public UnitState {
public:
    std::string Name() override { return "ForceJump"; }
    /// Plays "JumpFall" once.
    void EnterState() override;
    void UpdateState(float) override { Refuse("UpdateState"); }
    void ExitState() override { Refuse("ExitState"); }
    void OnInputMoveLeft() override { Refuse("OnInputMoveLeft"); }
    void OnInputMoveRight() override { Refuse("OnInputMoveRight"); }
    void OnInputJump() override { Refuse("OnInputJump"); }
    void OnInputAttack() override { Refuse("OnInputAttack"); }
    void OnInputStopMove() override { Refuse("OnInputStopMove"); }
};

}  // namespace XLQ::Combat
