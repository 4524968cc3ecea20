#pragma once

#include "combat/movement/IMovement.h"
#include "combat/states/AirStates.h"
#include "combat/states/GroundStates.h"
#include "combat/states/LifeStates.h"
#include "combat/states/WallStates.h"

// The states of the clip-driven hero (see `HeroStateMachine`). They ask for clips by name, land on the first grounded
// update, and have no wall jump or ledge climb; a dash is an attack pressed in the air with a direction held.
namespace XLQ::Combat {

class IEffectController;

/// Standing; the fidget comes after 5 s.
class HeroIdleState final : public IdleState {
public:
    void EnterState() override;
    void ExitState() override {}
    void UpdateState(float dt) override;
    void OnInputMoveLeft() override;
    void OnInputMoveRight() override;
    void OnInputJump() override;
    void OnInputAttack() override;
    void OnInputStopMove() override {}

private:
    float timeToRelax = 5;  ///< Seconds.
    float idleElapse = 0;
};

class HeroMoveState final : public MoveState {
public:
    void EnterState() override {}
    void ExitState() override {}
    void UpdateState(float dt) override;
    void OnInputMoveLeft() override { movement->SetDirection(-1, true); }
    void OnInputMoveRight() override { movement->SetDirection(1, true); }
    void OnInputJump() override;
    void OnInputStopMove() override;
};

/// Rising. A jump near a wall leaps off it and stays a jump; elsewhere it is the double jump.
class HeroJumpState final : public JumpState {
public:
    void EnterState() override {}
    void ExitState() override {}
    void UpdateState(float dt) override;
    void OnInputMoveLeft() override { movement->SetDirection(-1, true); }
    void OnInputMoveRight() override { movement->SetDirection(1, true); }
    void OnInputJump() override;
    /// With a direction held, a dash.
    void OnInputAttack() override;
    void OnInputStopMove() override {}
};

class HeroJumpFallState final : public JumpFallState {
public:
    void EnterState() override;
    void ExitState() override {}
    void UpdateState(float dt) override;
    void OnInputMoveLeft() override { movement->SetDirection(-1, true); }
    void OnInputMoveRight() override { movement->SetDirection(1, true); }
    void OnInputJump() override;
    void OnInputAttack() override;
    void OnInputStopMove() override {}
};

/// The second jump: only a wall jump follows it.
class HeroDoubleJumpState final : public DoubleJumpState {
public:
    void EnterState() override {}
    void ExitState() override {}
    void UpdateState(float dt) override;
    void OnInputMoveLeft() override { movement->SetDirection(-1, true); }
    void OnInputMoveRight() override { movement->SetDirection(1, true); }
    void OnInputJump() override;
    void OnInputAttack() override;
    void OnInputStopMove() override {}
};

class HeroDoubleJumpFallState final : public DoubleJumpFallState {
public:
    void EnterState() override {}
    void ExitState() override {}
    void UpdateState(float dt) override;
    void OnInputMoveLeft() override { movement->SetDirection(-1, true); }
    void OnInputMoveRight() override { movement->SetDirection(1, true); }
    void OnInputJump() override {}
    void OnInputAttack() override;
    void OnInputStopMove() override {}
};

/// Clinging for as long as the clip "JumpSlide" lasts, then sliding down faster by `smooth` units/s² up to the
/// slide speed. A jump leaps off into a plain jump.
class HeroSlideWallState final : public SlideWallState {
public:
    void EnterState() override;
    void ExitState() override;
    void UpdateState(float dt) override;
    void OnInputMoveLeft() override {}
    void OnInputMoveRight() override {}
    void OnInputJump() override;
    void OnInputAttack() override {}
    void OnInputStopMove() override {}
    void SlideBySpeed(float dt);

private:
    float startVerticle = 0;
    float verticleSpeed = 0;
    float smooth = 5;
};

/// A level dash covering the movement's `DashDistance` in its `DashDuration`, then a fall.
class HeroDashState final : public DashState {
public:
    void InitState(IComponentManager& componentManager) override;
    void EnterState() override;
    void ExitState() override;
    void UpdateState(float dt) override;
    void OnInputMoveLeft() override {}
    void OnInputMoveRight() override {}
    void OnInputJump() override {}
    void OnInputAttack() override {}
    void OnInputStopMove() override {}
    void OnFinishDash() override;

private:
    float dashVelocity = 50;
    int dashDirection = 1;
    Engine::Ref<IEffectController> effectController;
};

/// As the animator-driven hero, it vanishes behind its death effect at once.
class HeroDieState final : public DieState {
public:
    void EnterState() override;
    void UpdateState(float) override {}
};

}  // namespace XLQ::Combat
