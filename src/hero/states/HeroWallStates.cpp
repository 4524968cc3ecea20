#include "hero/states/HeroWallStates.h"

#include "combat/input/InputManager.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/states/StateMachine.h"
#include "combat/unit/CharacterBody.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/sound/SoundManager.h"
#include "hero/states/HeroStateActions.h"

using namespace Engine;

namespace XLQ::Combat {
namespace {

const AnimationHashes& H() {
    return CharacterAnimation::Hashes();
}

void LandingSound() {
    SoundManager::Instance().PlaySfxCharacter(SfxCharacter::Landing, false);
}

/// After the two-frame rule: on in the held direction, else `stand`.
template <class Stand>
void LandFromLeap(IAnimation& anim, IMovement& movement, StateMachine& machine, const InputManager* input,
                  Stand stand) {
    using namespace HeroStateActions;
    if (IsRightHeld(input) || IsLeftHeld(input)) {
        PlayTrigger(anim, H().moveHash);
        machine.ChangeState(StateMachine::move);
        movement.SetDirection(IsRightHeld(input) ? 1 : -1, true);
    } else {
        stand();
    }
}

bool NearHardWallInAir(IMovement& movement) {
    return movement.DistanceToHardWall() < CharacterMovement::distanceToHardBlock && movement.IsInTheAir();
}

}  // namespace

// "SlideWall"

void HeroAnimatorSlideWallState::EnterState() {
    jumpSlideTime = 0;
    verticleSpeed = startVerticle;
    HeroStateActions::PlayTrigger(*anim, H().jumpSlideHash);
    movement->MoveWithSpeed(0, 0);
    LandingSound();
}

void HeroAnimatorSlideWallState::UpdateState(float dt) {
    using namespace HeroStateActions;
    const InputManager* input = inputManager.Get();
    if (!movement->IsInTheAir()) {
        // A slide that reaches the ground ends at once.
        if (IsLeftHeld(input) || IsRightHeld(input)) {
            PlayTrigger(*anim, H().moveHash);
            stateMachine->ChangeState(StateMachine::move);
            movement->MoveDirection(IsLeftHeld(input) ? -1 : 1);
        } else {
            PlayTrigger(*anim, H().fallIdleHash);
            stateMachine->ChangeState(StateMachine::idle);
            movement->Stop();
        }
        return;
    }
    if (!movement->IsHitHardWall()) {
        stateMachine->ChangeState(StateMachine::jumpFall);
        PlayTrigger(*anim, H().jumpFallHash);
        if (!(IsLeftHeld(input) && IsRightHeld(input))) movement->Stop();
        return;
    }
    jumpSlideTime += dt;
    if (jumpSlideTime < clingTime) {
        movement->Stop();
        movement->MoveWithSpeed(0, 0);
        return;
    }
    if (anim->PlayingHashAnim() == H().jumpSlideHash) {
        movement->SetLockGravity(false);
        PlayTrigger(*anim, H().slideWallHash);
    }
    movement->EnableSlideFx(true);
    SlideBySpeed(dt);
}

void HeroAnimatorSlideWallState::SlideBySpeed(float dt) {
    if (verticleSpeed < movement->SlideSpeed()) verticleSpeed += smooth * dt;
    movement->MoveWithSpeed(movement->HorizontalVelocity(), -verticleSpeed);
}

void HeroAnimatorSlideWallState::ExitState() {
    movement->EnableSlideFx(false);
    if (!movement->IsInTheAir()) LandingSound();
}

void HeroAnimatorSlideWallState::OnInputJump() {
    movement->SetDirection(-movement->Direction(), false);
    movement->JumpWall();
    HeroStateActions::PlayTrigger(*anim, H().jumpHash);
    stateMachine->ChangeState(StateMachine::wallJump);
}

void HeroAnimatorSlideWallState::ForceByTrampolines(Vec2 position, Vec2 force) {
    HeroStateActions::TrampolineResponse(*componentManager, *movement, *stateMachine, position, force);
}

// "WallJump"

void HeroAnimatorWallJumpState::UpdateState(float /*dt*/) {
    using namespace HeroStateActions;
    const InputManager* input = inputManager.Get();
    if (movement->IsInTheAir() && movement->VerticleVelocity() < 0) {
        PlayTrigger(*anim, H().jumpFallHash);
        stateMachine->ChangeState(StateMachine::wallJumpFall);
        if (IsRightHeld(input))
            movement->SetDirection(1, true);
        else if (IsLeftHeld(input))
            movement->SetDirection(-1, true);
        return;
    }
    if (!LandsOnSecondFrame(*movement, isTooFrameOnGround)) return;
    LandFromLeap(*anim, *movement, *stateMachine, input, [this] {
        stateMachine->ChangeState(StateMachine::idle);
        movement->Stop();
        HeroStateActions::PlayTrigger(*anim, H().idleHash);
    });
}

void HeroAnimatorWallJumpState::OnInputJump() {
    using namespace HeroStateActions;
    const InputManager* input = inputManager.Get();
    const int facing = movement->Direction();
    if ((facing == 1 && IsLeftHeld(input)) || (facing == -1 && IsRightHeld(input))) {
        movement->SetDirection(-facing, false);
        movement->JumpWall();
        stateMachine->ChangeState(StateMachine::doubleJump);
        PlayTrigger(*anim, H().doubleJumpHash);
    } else if (NearHardWallInAir(*movement)) {
        // A fresh leap off the wall it reached; the state stays.
        movement->SetDirection(-facing, false);
        movement->JumpWall();
        PlayTrigger(*anim, H().jumpHash);
    } else {
        movement->Jump();
        stateMachine->ChangeState(StateMachine::doubleJump);
        PlayTrigger(*anim, H().doubleJumpHash);
    }
}

void HeroAnimatorWallJumpState::OnInputAttack() {
    stateMachine->Attack();
}

void HeroAnimatorWallJumpState::OnInputDash() {
    stateMachine->ChangeState(StateMachine::dash);
}

void HeroAnimatorWallJumpState::OnHitClimbBlock() {
    stateMachine->ChangeState(StateMachine::climb);
}

void HeroAnimatorWallJumpState::ForceByTrampolines(Vec2 position, Vec2 force) {
    HeroStateActions::TrampolineResponse(*componentManager, *movement, *stateMachine, position, force);
}

// "WallJumpFall"

void HeroAnimatorWallJumpFallState::InitState(IComponentManager& unit) {
    WallJumpFallState::InitState(unit);
    moveSpeed = movement->WalkSpeed();
}

void HeroAnimatorWallJumpFallState::EnterState() {
    enterDirection = movement->Direction();
    speed = movement->HorizontalVelocity();
    isTooFrameOnGround = false;
}

void HeroAnimatorWallJumpFallState::UpdateState(float dt) {
    using namespace HeroStateActions;
    const InputManager* input = inputManager.Get();
    if (movement->IsHitHardWall()) {
        PlayTrigger(*anim, H().slideWallHash);
        stateMachine->ChangeState(StateMachine::slideWall);
        movement->SlideOnWall();
        return;
    }
    SteerInAir(*movement, input, speed, moveSpeed, dt, true);
    if (LandsOnSecondFrame(*movement, isTooFrameOnGround)) {
        LandFromLeap(*anim, *movement, *stateMachine, input, [this] {
            PlayTrigger(*anim, H().fallIdleHash);
            stateMachine->ChangeState(StateMachine::idle);
            movement->Stop();
        });
    } else if (!movement->IsInTheAir() && movement->VerticleVelocity() > 0) {
        LandFromLeap(*anim, *movement, *stateMachine, input, [this] {
            stateMachine->ChangeState(StateMachine::idle);
            movement->Stop();
        });
    }
}

void HeroAnimatorWallJumpFallState::ExitState() {
    if (!movement->IsInTheAir()) LandingSound();
}

void HeroAnimatorWallJumpFallState::OnInputMoveLeft() {
    movement->SetDirection(-1, true);
}

void HeroAnimatorWallJumpFallState::OnInputMoveRight() {
    movement->SetDirection(1, true);
}

void HeroAnimatorWallJumpFallState::OnInputJump() {
    if (movement->Direction() != enterDirection) {
        // Turned in the air: leap back the way it now faces.
        movement->Stop();
        movement->JumpWall();
        stateMachine->ChangeState(StateMachine::doubleJump);
        HeroStateActions::PlayTrigger(*anim, H().doubleJumpHash);
    } else if (NearHardWallInAir(*movement)) {
        OnInputStopMove();
        movement->SetDirection(-movement->Direction(), false);
        movement->JumpWall();
        HeroStateActions::PlayTrigger(*anim, H().jumpHash);
    } else {
        movement->Jump();
        stateMachine->ChangeState(StateMachine::doubleJump);
        HeroStateActions::PlayTrigger(*anim, H().doubleJumpHash);
    }
}

void HeroAnimatorWallJumpFallState::OnInputAttack() {
    stateMachine->Attack();
}

void HeroAnimatorWallJumpFallState::OnInputDash() {
    stateMachine->ChangeState(StateMachine::dash);
}

void HeroAnimatorWallJumpFallState::OnInputStopMove() {
    speed = movement->HorizontalVelocity();
}

void HeroAnimatorWallJumpFallState::OnHitClimbBlock() {
    stateMachine->ChangeState(StateMachine::climb);
}

void HeroAnimatorWallJumpFallState::ForceByTrampolines(Vec2 position, Vec2 force) {
    HeroStateActions::TrampolineResponse(*componentManager, *movement, *stateMachine, position, force);
}

// "Climb"

void HeroAnimatorClimbState::EnterState() {
    movement->MoveWithSpeed(0, 0);
    movement->SetLockGravity(true);
    HeroStateActions::PlayTrigger(*anim, H().climbHash);
    componentManager->CharacterBody().EnableHardBody(false);
    TweenToClimbStartPoint();
    LandingSound();
}

void HeroAnimatorClimbState::Leg(const Ref<Transform>& point, float seconds, void (HeroAnimatorClimbState::*next)()) {
    // A ledge that is gone ends the climb where the hero is.
    if (!point) {
        (this->*next)();
        return;
    }
    climbTween = Tween::Move(*trans, point->Position(), seconds).OnComplete([this, next] { (this->*next)(); });
}

void HeroAnimatorClimbState::TweenToClimbStartPoint() {
    Leg(climbStartPoint, 0.1f, &HeroAnimatorClimbState::TweenToMidPoint);
}

void HeroAnimatorClimbState::TweenToMidPoint() {
    Leg(climbMidPoint, 0.15f, &HeroAnimatorClimbState::TweenToClimbEndPoint);
}

void HeroAnimatorClimbState::TweenToClimbEndPoint() {
    Leg(climbEndPoint, 0.15f, &HeroAnimatorClimbState::OnEndClimb);
}

void HeroAnimatorClimbState::OnEndClimb() {
    using namespace HeroStateActions;
    const InputManager* input = inputManager.Get();
    if (IsRightHeld(input) || IsLeftHeld(input)) {
        PlayTrigger(*anim, H().moveHash);
        stateMachine->ChangeState(StateMachine::move);
        movement->SetDirection(IsRightHeld(input) ? 1 : -1, true);
    } else {
        stateMachine->ChangeState(StateMachine::idle);
        movement->Stop();
    }
}

void HeroAnimatorClimbState::ExitState() {
    movement->SetLockGravity(false);
    componentManager->CharacterBody().EnableHardBody(true);
    climbTween.Kill();
}

void HeroAnimatorClimbState::ForceByTrampolines(Vec2 position, Vec2 force) {
    HeroStateActions::TrampolineResponse(*componentManager, *movement, *stateMachine, position, force);
}

// "ForceJump"

void HeroAnimatorForceJumpState::EnterState() {
    isTooFrameOnGround = false;
    HeroStateActions::PlayTrigger(*anim, H().jumpFallHash);
}

void HeroAnimatorForceJumpState::UpdateState(float /*dt*/) {
    using namespace HeroStateActions;
    // Only a throw that has begun to fall clings to a wall: a drum at a wall's foot puts the hero against it while he
    // still stands on the drum, and a slide there would swallow the throw before it lifts him.
    if (movement->IsHitHardWall() && movement->IsInTheAir() && movement->VerticleVelocity() <= 0) {
        PlayTrigger(*anim, H().slideWallHash);
        stateMachine->ChangeState(StateMachine::slideWall);
        movement->SlideOnWall();
        return;
    }
    if (!LandsOnSecondFrame(*movement, isTooFrameOnGround)) return;
    LandFromLeap(*anim, *movement, *stateMachine, inputManager.Get(), [this] {
        PlayTrigger(*anim, H().fallIdleHash);
        stateMachine->ChangeState(StateMachine::idle);
        movement->Stop();
    });
}

void HeroAnimatorForceJumpState::OnInputJump() {
    using namespace HeroStateActions;
    const InputManager* input = inputManager.Get();
    movement->Stop();
    PlayTrigger(*anim, H().jumpHash);
    if (IsLeftHeld(input)) {
        movement->SetDirection(-1, false);
        movement->MoveWithSpeed(-movement->ChaseSpeed(), 0);
    } else if (IsRightHeld(input)) {
        movement->SetDirection(1, false);
        movement->MoveWithSpeed(movement->ChaseSpeed(), 0);
    } else {
        movement->MoveWithSpeed(0, 0);
    }
    movement->Jump();
    stateMachine->ChangeState(StateMachine::jump);
}

void HeroAnimatorForceJumpState::OnHitClimbBlock() {
    stateMachine->ChangeState(StateMachine::climb);
}

void HeroAnimatorForceJumpState::ForceByTrampolines(Vec2 position, Vec2 force) {
    HeroStateActions::TrampolineResponse(*componentManager, *movement, *stateMachine, position, force);
}

}  // namespace XLQ::Combat
