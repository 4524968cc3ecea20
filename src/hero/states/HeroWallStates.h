#pragma once

#include "combat/states/AirStates.h"
#include "combat/states/WallStates.h"
#include "engine/time/Tween.h"

namespace XLQ::Combat {

/// Clinging to a hard wall for 0.3 s, then sliding down it, faster by `smooth` units/s² up to the slide speed. A
/// jump always leaps away from the wall.
class HeroAnimatorSlideWallState final : public SlideWallState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override;
    void OnInputMoveLeft() override {}
    void OnInputMoveRight() override {}
    void OnInputJump() override;
    void OnInputAttack() override {}
    void OnInputStopMove() override {}
    void ForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) override;
    void SlideBySpeed(float dt);

private:
    static constexpr float clingTime = 0.3f;  ///< Seconds.

    float startVerticle = 0;
    float verticleSpeed = 0;
    float smooth = 7;
    float jumpSlideTime = 0;
};

/// Leaping off a wall. A jump against the facing, or near a wall, leaps again; elsewhere it is the double jump.
/// Skills and darts wait until the leap is over.
class HeroAnimatorWallJumpState final : public WallJumpState {
public:
    void EnterState() override { isTooFrameOnGround = false; }
    void UpdateState(float dt) override;
    void ExitState() override {}
    void OnInputMoveLeft() override {}
    void OnInputMoveRight() override {}
    void OnInputJump() override;
    void OnInputAttack() override;
    void OnInputDash() override;
    void OnInputStopMove() override {}
    /// Turned down quietly, like every command a state does not take.
    void OnTriggerSkill(Engine::Ref<ISkill>) override {}
    void OnHitClimbBlock() override;
    void ForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) override;

private:
    bool isTooFrameOnGround = false;
};

/// Falling after a wall jump, steered at the air rate. Turning in the air and jumping leaps back toward the wall.
class HeroAnimatorWallJumpFallState final : public WallJumpFallState {
public:
    void InitState(IComponentManager& componentManager) override;
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override;
    void OnInputMoveLeft() override;
    void OnInputMoveRight() override;
    void OnInputJump() override;
    void OnInputAttack() override;
    void OnInputDash() override;
    void OnInputStopMove() override;
    void OnHitClimbBlock() override;
    void ForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) override;

private:
    float moveSpeed = 5, speed = 0;
    int enterDirection = 1;
    bool isTooFrameOnGround = false;
};

/// Pulling up over a ledge along the climb block's three points in 0.4 s, without gravity or the solid body. Only a
/// trampoline interrupts it.
class HeroAnimatorClimbState final : public ClimbState {
public:
    void EnterState() override;
    void ExitState() override;
    void ForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) override;
    void TweenToClimbStartPoint();
    void TweenToMidPoint();
    void TweenToClimbEndPoint();
    void OnEndClimb();

private:
    /// Moves the hero to the point's position as it is when the leg starts.
    void Leg(const Engine::Ref<Engine::Transform>& point, float seconds, void (HeroAnimatorClimbState::*next)());

    Engine::Tween climbTween;
};

/// Flying after a trampoline, left to physics until it lands, slides, climbs or jumps.
class HeroAnimatorForceJumpState final : public ForceJumpState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}
    void OnInputMoveLeft() override {}
    void OnInputMoveRight() override {}
    void OnInputJump() override;
    void OnInputAttack() override {}
    void OnInputStopMove() override {}
    void OnHitClimbBlock() override;
    void ForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) override;

private:
    bool isTooFrameOnGround = false;
};

}  // namespace XLQ::Combat
