#pragma once

#include "combat/states/AirStates.h"

namespace XLQ::Combat {

class ISkillManager;

/// Rising from the ground. The player steers at the air rate; a jump in the air is the double jump, or against a
/// hard wall a wall jump. It becomes "JumpFall" at the top of the arc.
class HeroAnimatorJumpState final : public JumpState {
public:
    void InitState(IComponentManager& componentManager) override;
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}
    void OnInputMoveLeft() override;
    void OnInputMoveRight() override;
    void OnInputJump() override;
    void OnInputAttack() override;
    void OnInputDash() override;
    void OnInputStopMove() override {}
    void OnHitClimbBlock() override;
    void ForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) override;
    /// The computer casts from the air when its target is in reach.
    bool CheckForAutoAttack();

private:
    float moveSpeed = 5, speed = 0;
};

/// The second jump. No third one follows, except a wall jump within reach of a hard wall.
class HeroAnimatorDoubleJumpState final : public DoubleJumpState {
public:
    void InitState(IComponentManager& componentManager) override;
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}
    void OnInputDash() override;
    void OnInputMoveLeft() override;
    void OnInputMoveRight() override;
    void OnInputJump() override;
    void OnInputAttack() override;
    void OnInputStopMove() override {}
    void OnHitClimbBlock() override;
    void ForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) override;

private:
    float moveSpeed = 5, speed = 0;
};

}  // namespace XLQ::Combat
