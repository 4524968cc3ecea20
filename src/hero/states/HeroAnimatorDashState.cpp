/*
 * Runs a dash as a timed burst followed by braking, then picks the state that comes next. Entry
 * fixes the direction and turns on the effects, updates spend the velocity, and a velocity below
 * zero hands over to the finishing step. That step weighs air, a stored jump, held input and the
 * computer's target, in that order.
 */
#include "hero/states/HeroAnimatorDashState.h"

#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/skills/ISkillManager.h"
#include "combat/states/StateMachine.h"
#include "combat/unit/CharacterComponenManager.h"
#include "combat/unit/CharacterEffectController.h"
#include "hero/states/HeroStateActions.h"

using namespace Engine;

namespace XLQ::Combat {
namespace {

const AnimationHashes& H() {
    return CharacterAnimation::Hashes();
}

}  // namespace

void HeroAnimatorDashState::InitState(IComponentManager& unit) {
    DashState::InitState(unit);
    effectController = Ref<IEffectController>(&unit.EffectController());
    dashDuration = movement->DashDuration();
    dashVelocity = 28;
}

void HeroAnimatorDashState::EnterState() {
    dashElapse = 0;
    velocity = dashVelocity;
    movement->Dash();
    // Kept for the whole dash, so a later turn of the movement does not bend its path.
    dashDirection = movement->Direction();
    HeroStateActions::PlayTrigger(*anim, H().dashHash);
    effectController->EnableGhostShadow(true);
    effectController->ShowFxDash();
    hitJumpOnDash = false;
}

void HeroAnimatorDashState::UpdateState(float dt) {
    dashElapse += dt;
    // With a duration of 0.2 s, the first 0.1 s runs at the full 28 units/s. Braking at 100
    // units/s² then takes about 0.28 s, so the dash lasts about 0.38 s in all, longer than the
    // duration itself.
    if (dashElapse > dashDuration * 0.5f) velocity -= smoothLess * dt;
    if (velocity < 0)
        OnFinishDash();
    else
        movement->MoveWithSpeed(velocity * static_cast<float>(dashDirection), 0);
}

void HeroAnimatorDashState::ExitState() {
    // Undone here and not in OnFinishDash, because a climb block leaves the dash without passing
    // through that method.
    movement->SetLockGravity(false);
    effectController->EnableGhostShadow(false);
}

void HeroAnimatorDashState::OnHitClimbBlock() {
    stateMachine->ChangeState(StateMachine::climb);
}

void HeroAnimatorDashState::ForceByTrampolines(Vec2 position, Vec2 force) {
    HeroStateActions::TrampolineResponse(*componentManager, *movement, *stateMachine, position, force);
}

// The first matching case wins. In the air a stored jump is ignored, and on the ground it beats a
// held direction. The computer's jump branch only sets the flag and stays in the dash; the
// velocity is already below zero, so the next update comes back here.
void HeroAnimatorDashState::OnFinishDash() {
    using namespace HeroStateActions;
    const InputManager* input = inputManager.Get();
    if (movement->IsInTheAir()) {
        stateMachine->ChangeState(StateMachine::dashFall);
        PlayTrigger(*anim, H().doubleJumpFallHash);
        // Left wins when both directions are held, and with neither the hero keeps the direction
        // of the dash.
        movement->SetDirection(IsLeftHeld(input) ? -1 : IsRightHeld(input) ? 1 : dashDirection, true);
    } else if (hitJumpOnDash) {
        PlayTrigger(*anim, H().jumpHash);
        stateMachine->ChangeState(StateMachine::jump);
        movement->Jump();
    } else if (IsLeftHeld(input) || IsRightHeld(input)) {
        movement->SetDirection(IsLeftHeld(input) ? -1 : 1, true);
        stateMachine->ChangeState(StateMachine::move);
        PlayTrigger(*anim, H().moveHash);
    } else if (!componentManager->AiOn() || !skillManager->CurrentTarget()) {
        movement->Stop();
        stateMachine->ChangeState(StateMachine::idle);
        PlayTrigger(*anim, H().dashIdleHash);
    } else if (skillManager->IsTargetInAttackRange()) {
        skillManager->CastSelectedSkill();
    } else if (skillManager->IsTargetInHorizontalAttackRange()) {
        // The dash's own jump: the next update ends the dash again, now with the jump.
        hitJumpOnDash = true;
    } else {
        PlayTrigger(*anim, H().moveHash);
        stateMachine->ChangeState(StateMachine::chase);
    }
}

}  // namespace XLQ::Combat
