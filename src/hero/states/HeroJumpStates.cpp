#include "hero/states/HeroJumpStates.h"

#include "combat/input/InputManager.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/skills/ISkillManager.h"
#include "combat/states/StateMachine.h"
#include "combat/unit/CharacterComponenManager.h"
#include "hero/states/HeroStateActions.h"

using namespace Engine;

namespace XLQ::Combat {
namespace {

const AnimationHashes& H() {
    return CharacterAnimation::Hashes();
}

/// Lands from a rise: walks on in the held direction (right first), or stands with "Idle".
void LandFromRise(IAnimation& anim, IMovement& movement, StateMachine& machine, const InputManager* input) {
    using namespace HeroStateActions;
    if (IsRightHeld(input) || IsLeftHeld(input)) {
        PlayTrigger(anim, H().moveHash);
        machine.ChangeState(StateMachine::move);
        movement.SetDirection(IsRightHeld(input) ? 1 : -1, true);
    } else {
        machine.ChangeState(StateMachine::idle);
        movement.Stop();
        PlayTrigger(anim, H().idleHash);
    }
}

void WallJump(IAnimation& anim, IMovement& movement, StateMachine& machine) {
    movement.SetDirection(-movement.Direction(), false);
    movement.JumpWall();
    HeroStateActions::PlayTrigger(anim, H().jumpHash);
    machine.ChangeState(StateMachine::wallJump);
}

}  // namespace

void HeroAnimatorJumpState::InitState(IComponentManager& unit) {
    JumpState::InitState(unit);
    moveSpeed = movement->WalkSpeed();
}

void HeroAnimatorJumpState::EnterState() {
    movement->SetLockGravity(false);
    speed = movement->HorizontalVelocity();
}

void HeroAnimatorJumpState::UpdateState(float dt) {
    using namespace HeroStateActions;
    SteerInAir(*movement, inputManager.Get(), speed, moveSpeed, dt, false);
    if (!IsLeftHeld(inputManager.Get()) && !IsRightHeld(inputManager.Get()) && CheckForAutoAttack()) return;
    if (movement->VerticleVelocity() >= 0) return;
    if (movement->IsInTheAir()) {
        PlayTrigger(*anim, H().jumpFallHash);
        stateMachine->ChangeState(StateMachine::jumpFall);
    } else {
        LandFromRise(*anim, *movement, *stateMachine, inputManager.Get());
    }
}

bool HeroAnimatorJumpState::CheckForAutoAttack() {
    if (!componentManager->AiOn() || !skillManager->CurrentTarget() || !skillManager->IsTargetInAttackRange())
        return false;
    skillManager->CastSelectedSkill();
    return true;
}

void HeroAnimatorJumpState::OnInputMoveLeft() {
    speed = movement->HorizontalVelocity();
    movement->SetDirection(-1, true);
}

void HeroAnimatorJumpState::OnInputMoveRight() {
    speed = movement->HorizontalVelocity();
    movement->SetDirection(1, true);
}

void HeroAnimatorJumpState::OnInputJump() {
    if (movement->IsHitHardWall() && movement->IsInTheAir()) {
        movement->Stop();
        WallJump(*anim, *movement, *stateMachine);
        return;
    }
    movement->Jump();
    stateMachine->ChangeState(StateMachine::doubleJump);
    HeroStateActions::PlayTrigger(*anim, H().doubleJumpHash);
}

void HeroAnimatorJumpState::OnInputAttack() {
    stateMachine->Attack();
}

void HeroAnimatorJumpState::OnInputDash() {
    stateMachine->ChangeState(StateMachine::dash);
}

void HeroAnimatorJumpState::OnHitClimbBlock() {
    stateMachine->ChangeState(StateMachine::climb);
}

void HeroAnimatorJumpState::ForceByTrampolines(Vec2 position, Vec2 force) {
    HeroStateActions::TrampolineResponse(*componentManager, *movement, *stateMachine, position, force);
}

void HeroAnimatorDoubleJumpState::InitState(IComponentManager& unit) {
    DoubleJumpState::InitState(unit);
    moveSpeed = movement->WalkSpeed();
}

void HeroAnimatorDoubleJumpState::EnterState() {
    speed = movement->HorizontalVelocity();
}

void HeroAnimatorDoubleJumpState::UpdateState(float dt) {
    using namespace HeroStateActions;
    if (movement->IsHitHardWall()) {
        stateMachine->ChangeState(StateMachine::slideWall);
        return;
    }
    SteerInAir(*movement, inputManager.Get(), speed, moveSpeed, dt, false);
    if (!movement->IsInTheAir()) {
        LandFromRise(*anim, *movement, *stateMachine, inputManager.Get());
    } else if (movement->VerticleVelocity() < 0) {
        PlayTrigger(*anim, H().doubleJumpFallHash);
        stateMachine->ChangeState(StateMachine::doubleJumpFall);
    }
}

void HeroAnimatorDoubleJumpState::OnInputMoveLeft() {
    speed = movement->HorizontalVelocity();
    movement->SetDirection(-1, true);
}

void HeroAnimatorDoubleJumpState::OnInputMoveRight() {
    speed = movement->HorizontalVelocity();
    movement->SetDirection(1, true);
}

void HeroAnimatorDoubleJumpState::OnInputJump() {
    if (movement->DistanceToHardWall() < CharacterMovement::distanceToHardBlock && movement->IsInTheAir())
        WallJump(*anim, *movement, *stateMachine);
}

void HeroAnimatorDoubleJumpState::OnInputAttack() {
    stateMachine->Attack();
}

void HeroAnimatorDoubleJumpState::OnInputDash() {
    stateMachine->ChangeState(StateMachine::dash);
}

void HeroAnimatorDoubleJumpState::OnHitClimbBlock() {
    stateMachine->ChangeState(StateMachine::climb);
}

void HeroAnimatorDoubleJumpState::ForceByTrampolines(Vec2 position, Vec2 force) {
    HeroStateActions::TrampolineResponse(*componentManager, *movement, *stateMachine, position, force);
}

}  // namespace XLQ::Combat
