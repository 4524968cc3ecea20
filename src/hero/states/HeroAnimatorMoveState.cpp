/*
 * Walks the hero, building up speed from zero and swapping the lead-in clip for the run once it
 * ends. Speed and clip advance separately within one update: the speed stops growing at the walk
 * speed, while the clip change happens once per visit. Turning only sets the direction, which the
 * speed-up reads afresh on each update.
 */
#include "hero/states/HeroAnimatorMoveState.h"

#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/states/StateMachine.h"
#include "combat/unit/CharacterComponenManager.h"
#include "hero/states/HeroStateActions.h"

using namespace Engine;

namespace XLQ::Combat {
namespace {

const AnimationHashes& H() {
    return CharacterAnimation::Hashes();
}

}  // namespace

void HeroAnimatorMoveState::InitState(IComponentManager& unit) {
    MoveState::InitState(unit);
    moveSpeed = movement->WalkSpeed();
}

void HeroAnimatorMoveState::EnterState() {
    isCompleteFade = false;
    // Drops a stop trigger that may still be pending, since OnInputStopMove sets it on the way
    // out. That method clears the run trigger for the same reason, so quick start and stop
    // commands do not leave the wrong clip queued.
    anim->ResetTriggerAnimationByHash(H().moveIdleHash);
    speed = 0;
}

void HeroAnimatorMoveState::UpdateState(float dt) {
    if (movement->IsInTheAir() && movement->VerticleVelocity() < 0) {
        HeroStateActions::PlayTrigger(*anim, H().doubleJumpFallHash);
        stateMachine->ChangeState(StateMachine::jumpFall);
    }
    // At the walk speed the movement's own forward motion carries on.
    if (moveSpeed > std::abs(speed)) {
        // The speed is signed, so turning during the speed-up first brakes and then builds up the
        // other way. With a walk speed of 5 and steps of 0.02 s, each step adds 0.8: six steps
        // give 4.8, and the seventh gives 5.6 and ends the speed-up.
        speed += smooth * dt * static_cast<float>(movement->Direction());
        movement->MoveWithSpeed(speed, movement->VerticleVelocity());
    }
    if (!isCompleteFade) HandleTrasitionAnim();
}

// False while any other clip plays, so the caller keeps asking on later updates until a lead-in
// clip is both current and over.
bool HeroAnimatorMoveState::IsLeadInDone(bool withLandingRun) {
    const int playing = anim->PlayingHashAnim();
    const bool leadIn =
        playing == H().moveIdleHash || playing == H().idleMoveHash || (withLandingRun && playing == H().fallMoveHash);
    return leadIn && anim->IsEndCurrentAnimation();
}

void HeroAnimatorMoveState::HandleTrasitionAnim() {
    if (!IsLeadInDone(false)) return;
    HeroStateActions::PlayTrigger(*anim, H().moveHash);
    isCompleteFade = true;
    // Hands the hero to the movement's own forward motion, together with the run clip.
    movement->MoveForward();
}

void Hero1MoveState::HandleTrasitionAnim() {
    // The same steps as the base version, except that the landing run counts as a lead-in too.
    if (!IsLeadInDone(true)) return;
    HeroStateActions::PlayTrigger(*anim, H().moveHash);
    isCompleteFade = true;
    movement->MoveForward();
}

void HeroAnimatorMoveState::OnInputJump() {
    movement->Jump();
    HeroStateActions::PlayTrigger(*anim, H().jumpHash);
    stateMachine->ChangeState(StateMachine::jump);
}

void HeroAnimatorMoveState::OnInputTool() {
    componentManager->SwitchWeapon();
}

void HeroAnimatorMoveState::OnInputDash() {
    stateMachine->ChangeState(StateMachine::dash);
}

void HeroAnimatorMoveState::OnInputStopMove() {
    anim->ResetTriggerAnimationByHash(H().moveHash);
    HeroStateActions::PlayTrigger(*anim, H().moveIdleHash);
    stateMachine->ChangeState(StateMachine::idle);
    movement->Stop();
}

void HeroAnimatorMoveState::ForceByTrampolines(Vec2 position, Vec2 force) {
    HeroStateActions::TrampolineResponse(*componentManager, *movement, *stateMachine, position, force);
}

}  // namespace XLQ::Combat
