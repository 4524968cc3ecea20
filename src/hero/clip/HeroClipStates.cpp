/*
 * Drives the clip-driven hero through its states: updates read the ground, wall and speed checks,
 * while presses are handled as they come. A handler usually asks for a clip, changes the state and
 * sets the movement, and the order counts where the entered state's own entry does one of these
 * too. Held directions are read again on landing and after a dash, so a key kept down carries the
 * hero on without a new press.
 */
#include "hero/clip/HeroClipStates.h"

#include "combat/input/InputManager.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/movement/IAnimation.h"
#include "combat/states/StateMachine.h"
#include "combat/unit/CharacterComponenManager.h"
#include "combat/unit/CharacterEffectController.h"
#include "engine/time/Time.h"
#include "hero/clip/HeroClipActions.h"

using namespace Engine;

namespace XLQ::Combat {
namespace {

using HeroClipActions::PlayClip;

/// On the ground after a rise: on in the held direction, or stand.
void LandFromRise(IAnimation& anim, IMovement& movement, StateMachine& machine, bool right, bool left) {
    // Right wins when both are held, as in `FallTick`.
    if (right || left) {
        PlayClip(anim, "Move");
        machine.ChangeState(StateMachine::move);
        movement.SetDirection(right ? 1 : -1, true);
    } else {
        machine.ChangeState(StateMachine::idle);
        movement.Stop();
        PlayClip(anim, "Idle");
    }
}

// Turns before leaping, so the hero already faces away from the wall when `JumpWall` runs.
// Changing the state is left to the caller, since the plain jump stays in its own.
void WallKick(IMovement& movement, IAnimation& anim) {
    movement.SetDirection(-movement.Direction(), false);
    movement.JumpWall();
    PlayClip(anim, "Jump");
}

// Distance alone would also hold for a hero standing beside a wall, so it must be in the air as
// well.
bool NearWallInAir(IMovement& movement) {
    return movement.DistanceToHardWall() < CharacterMovement::distanceToHardBlock && movement.IsInTheAir();
}

}  // namespace

// "Idle"

void HeroIdleState::EnterState() {
    idleElapse = 0;
    // A key already held leaves the stand at once, left first if both are down. Otherwise the
    // first update runs right here, so a hero that enters while sinking goes on to its fall
    // without waiting a frame.
    if (HeldLeft())
        OnInputMoveLeft();
    else if (HeldRight())
        OnInputMoveRight();
    else
        UpdateState(Time::Delta());
}

void HeroIdleState::UpdateState(float dt) {
    if (movement->IsInTheAir() && movement->VerticleVelocity() < 0) {
        stateMachine->ChangeState(StateMachine::jumpFall);
        // Asked for after the change, because the fall's entry plays "JumpFall" and this clip is
        // to replace it.
        PlayClip(*anim, "DoubleJumpFall");
        return;
    }
    // A landing, a stop or a flinch hands over to the stand just before its clip ends.
    for (const char* leadIn : {"FallIdle", "MoveIdle", "Hit"})
        if (anim->AnimTime(leadIn) > anim->AnimTimeLength(leadIn) - 0.1f) {
            // A lead-in of 0.5 s hands over once its time passes 0.4 s. Returning here keeps this
            // update out of the count towards the fidget.
            PlayClip(*anim, "Idle");
            return;
        }
    idleElapse += dt;
    if (idleElapse > timeToRelax) stateMachine->ChangeState(StateMachine::relax);
}

void HeroIdleState::OnInputMoveLeft() {
    PlayClip(*anim, "Move");
    stateMachine->ChangeState(StateMachine::move);
    movement->SetDirection(-1, true);
}

void HeroIdleState::OnInputMoveRight() {
    PlayClip(*anim, "Move");
    stateMachine->ChangeState(StateMachine::move);
    movement->SetDirection(1, true);
}

void HeroIdleState::OnInputJump() {
    PlayClip(*anim, "Jump");
    stateMachine->ChangeState(StateMachine::jump);
    movement->Jump();
}

void HeroIdleState::OnInputAttack() {
    stateMachine->Attack();
}

// "Move"

void HeroMoveState::UpdateState(float /*dt*/) {
    // Going over an edge becomes a fall once the speed points down; a hero carried upwards stays
    // in its run.
    if (!movement->IsInTheAir() || movement->VerticleVelocity() >= 0) return;
    stateMachine->ChangeState(StateMachine::jumpFall);
    PlayClip(*anim, "DoubleJumpFall");
}

void HeroMoveState::OnInputJump() {
    movement->Jump();
    PlayClip(*anim, "Jump");
    stateMachine->ChangeState(StateMachine::jump);
}

void HeroMoveState::OnInputStopMove() {
    PlayClip(*anim, "MoveIdle");
    stateMachine->ChangeState(StateMachine::idle);
    movement->Stop();
}

// "Jump"

void HeroJumpState::UpdateState(float /*dt*/) {
    // The speed is tested before the ground, so a jump that still counts as grounded in its first
    // updates is not taken for a landing.
    if (movement->VerticleVelocity() >= 0) return;
    if (movement->IsInTheAir()) {
        PlayClip(*anim, "JumpFall");
        stateMachine->ChangeState(StateMachine::jumpFall);
    } else {
        LandFromRise(*anim, *movement, *stateMachine, HeldRight(), HeldLeft());
    }
}

void HeroJumpState::OnInputJump() {
    // The state stays the same after a kick, so another kick or the double jump can still follow.
    if (NearWallInAir(*movement)) {
        WallKick(*movement, *anim);
        return;
    }
    movement->Jump();
    stateMachine->ChangeState(StateMachine::doubleJump);
    PlayClip(*anim, "DoubleJump");
}

void HeroJumpState::OnInputAttack() {
    // The held key only permits the dash; its course is the facing, which the dash reads on entry.
    // Without a held direction the press does nothing.
    if (HeldLeft() || HeldRight()) stateMachine->ChangeState(StateMachine::dash);
}

// "JumpFall"

void HeroJumpFallState::EnterState() {
    PlayClip(*anim, "JumpFall");
}

void HeroJumpFallState::UpdateState(float /*dt*/) {
    HeroClipActions::FallTick(*anim, *movement, *stateMachine, inputManager.Get(), true);
}

void HeroJumpFallState::OnInputJump() {
    // A jump out of a fall counts as the second one, even if the hero walked off an edge and never
    // made a first. No wall kick is tried here.
    PlayClip(*anim, "DoubleJump");
    movement->Jump();
    stateMachine->ChangeState(StateMachine::doubleJump);
}

void HeroJumpFallState::OnInputAttack() {
    if (HeldLeft() || HeldRight()) stateMachine->ChangeState(StateMachine::dash);
}

// "DoubleJump"

void HeroDoubleJumpState::UpdateState(float /*dt*/) {
    // The wall comes before the ground: a hero touching both enters the slide, whose own update
    // then lands it. Unlike in the plain jump, ground contact counts at any vertical speed.
    if (movement->IsHitHardWall()) {
        stateMachine->ChangeState(StateMachine::slideWall);
    } else if (!movement->IsInTheAir()) {
        LandFromRise(*anim, *movement, *stateMachine, HeldRight(), HeldLeft());
    } else if (movement->VerticleVelocity() < 0) {
        PlayClip(*anim, "DoubleJumpFall");
        stateMachine->ChangeState(StateMachine::doubleJumpFall);
    }
}

void HeroDoubleJumpState::OnInputJump() {
    if (!NearWallInAir(*movement)) return;
    WallKick(*movement, *anim);
    // Back in the plain jump, the hero has its double jump again after the kick.
    stateMachine->ChangeState(StateMachine::jump);
}

void HeroDoubleJumpState::OnInputAttack() {
    if (HeldLeft() || HeldRight()) stateMachine->ChangeState(StateMachine::dash);
}

// "DoubleJumpFall"

void HeroDoubleJumpFallState::UpdateState(float /*dt*/) {
    // Passing false leaves the clip and the starting speed to the wall state's entry.
    HeroClipActions::FallTick(*anim, *movement, *stateMachine, inputManager.Get(), false);
}

void HeroDoubleJumpFallState::OnInputAttack() {
    if (HeldLeft() || HeldRight()) stateMachine->ChangeState(StateMachine::dash);
}

// "SlideWall"

void HeroSlideWallState::EnterState() {
    // The speed outlives the state, so without this reset a second slide would begin as fast as
    // the last one ended.
    verticleSpeed = startVerticle;
    PlayClip(*anim, "JumpSlide");
    movement->MoveWithSpeed(0, 0);
}

void HeroSlideWallState::UpdateState(float dt) {
    if (!movement->IsInTheAir()) {
        if (HeldLeft() || HeldRight()) {
            PlayClip(*anim, "Move");
            stateMachine->ChangeState(StateMachine::move);
            movement->MoveDirection(HeldLeft() ? -1 : 1);
        } else {
            PlayClip(*anim, "FallIdle");
            stateMachine->ChangeState(StateMachine::idle);
            movement->Stop();
        }
        return;
    }
    if (!movement->IsHitHardWall()) {
        stateMachine->ChangeState(StateMachine::jumpFall);
        PlayClip(*anim, "JumpFall");
        if (!(HeldLeft() && HeldRight())) movement->Stop();
        return;
    }
    // The cling lasts as long as its clip.
    const float t = anim->AnimTime("JumpSlide");
    // With a clip of 0.6 s, the hero is held still while the clip's time lies above 0 and below
    // 0.5 s.
    if (t > 0 && t < anim->AnimTimeLength("JumpSlide") - 0.1f) {
        movement->Stop();
        movement->MoveWithSpeed(0, 0);
        return;
    }
    // Reached near the clip's end, this lets gravity back in and starts the slide's clip and dust.
    // Once "JumpSlide" reports a time of 0, updates go straight to the speed below.
    if (t > 0) {
        movement->SetLockGravity(false);
        PlayClip(*anim, "SlideWall");
        movement->EnableSlideFx(true);
    }
    SlideBySpeed(dt);
}

void HeroSlideWallState::SlideBySpeed(float dt) {
    // From 0 at 5 units/s², a slide speed of 2 is reached after about 0.4 s. The test precedes the
    // step, so the result may pass the limit by less than one step.
    if (verticleSpeed < movement->SlideSpeed()) verticleSpeed += smooth * dt;
    movement->MoveWithSpeed(movement->HorizontalVelocity(), -verticleSpeed);
}

void HeroSlideWallState::ExitState() {
    // Done on exit, so the dust stops whether a jump, the ground or the wall's end finishes the
    // slide.
    movement->EnableSlideFx(false);
}

void HeroSlideWallState::OnInputJump() {
    WallKick(*movement, *anim);
    stateMachine->ChangeState(StateMachine::jump);
}

// "Dash"

void HeroDashState::InitState(IComponentManager& unit) {
    DashState::InitState(unit);
    effectController = Ref<IEffectController>(&unit.EffectController());
    // Worked out once here, so later changes to distance or duration do not alter the speed. A
    // distance of 6 in 0.2 s gives 30 units/s; a duration of 0 gives 0 instead of a division by
    // zero, and the dash then ends on its first update.
    dashVelocity = movement->DashDuration() > 0 ? movement->DashDistance() / movement->DashDuration() : 0;
}

void HeroDashState::EnterState() {
    dashElapse = 0;
    movement->Dash();
    // Kept for the whole dash, during which the move inputs do nothing.
    dashDirection = movement->Direction();
    PlayClip(*anim, "Dash");
    effectController->EnableGhostShadow(true);
    effectController->ShowFxDash();
}

void HeroDashState::UpdateState(float dt) {
    movement->MoveWithSpeed(dashVelocity * static_cast<float>(dashDirection), 0);
    dashElapse += dt;
    // Checked once per update, so a dash of 0.25 s with updates of 0.1 s ends on the third and
    // runs a little past its distance.
    if (dashElapse >= movement->DashDuration()) OnFinishDash();
}

void HeroDashState::OnFinishDash() {
    stateMachine->ChangeState(StateMachine::dashFall);
    PlayClip(*anim, "DoubleJumpFall");
    // Left is asked first, then right; with neither held the fall goes on the way the dash went.
    movement->SetDirection(HeldLeft() ? -1 : HeldRight() ? 1 : dashDirection, true);
}

void HeroDashState::ExitState() {
    // Releases the lock taken by `movement->Dash()`, without which the hero would leave the dash
    // with gravity still off. The ghost goes off too, and the dash fall's entry shows it again.
    movement->SetLockGravity(false);
    effectController->EnableGhostShadow(false);
}

// "Die"

void HeroDieState::EnterState() {
    movement->Stop();
    componentManager->EffectController().ShowDieEffect();
    // Last, so that the hero has stopped and its effect has been asked for before it is disabled.
    stateMachine->DisableOnDead();
}

}  // namespace XLQ::Combat
