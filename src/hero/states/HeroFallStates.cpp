/*
 * Implements four falls on top of one shared helper, which handles walls, steering and landing.
 * Each state resets the helper on entry and calls it on each update with its own landing rules.
 * The states differ in the commands they accept, in the run clip after landing and in whether
 * speed is kept with no direction held. The helper changes the state itself, so the callers do
 * nothing after it.
 */
#include "hero/states/HeroFallStates.h"

#include "combat/input/InputManager.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/states/StateMachine.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/sound/SoundManager.h"
#include "hero/states/HeroStateActions.h"

using namespace Engine;

namespace XLQ::Combat {
namespace {

const AnimationHashes& H() {
    return CharacterAnimation::Hashes();
}

void LandingSound(IMovement& movement) {
    // Called on leaving a fall. The ground test keeps it silent when the hero leaves while still
    // in the air, as with a double jump, a dash or a wall slide.
    if (!movement.IsInTheAir()) SoundManager::Instance().PlaySfxCharacter(SfxCharacter::Landing, false);
}

}  // namespace

// Must run on each entry. Steering then starts from the speed the hero already has, and a grounded
// update counted in an earlier visit cannot make this one land early.
void HeroFall::Enter(IMovement& movement) {
    speed = movement.HorizontalVelocity();
    isTooFrameOnGround = false;
}

// The order of the checks decides the result: wall, then steering, then the two kinds of landing.
// At most one state change is made per call, and false means the fall goes on.
bool HeroFall::Update(IComponentManager& unit, const Landing& landing, float dt) {
    using namespace HeroStateActions;
    IAnimation& anim = unit.CharacterAnimation();
    IMovement& movement = unit.CharacterMovement();
    StateMachine& machine = unit.CharacterStateMachine();
    const InputManager* input = unit.InputManager();
    // Tested first, so a hard wall turns the fall into a slide even in an update that could also
    // land.
    if (movement.IsHitHardWall()) {
        PlayTrigger(anim, H().slideWallHash);
        machine.ChangeState(StateMachine::slideWall);
        movement.SlideOnWall();
        return true;
    }
    // The speed is kept in the struct because steering carries on from the last update's value.
    // The walk speed set in InitState is passed along with it.
    SteerInAir(movement, input, speed, moveSpeed, dt, landing.holdSpeed);
    if (LandsOnSecondFrame(movement, isTooFrameOnGround)) {
        Land(anim, movement, machine, input, landing.moveHash);
        return true;
    }
    // A hero on the ground but moving up lands at once, without waiting for the second grounded
    // update. The landing rules choose which helper does it.
    if (!movement.IsInTheAir() && movement.VerticleVelocity() > 0) {
        if (landing.fallIdleWhenRising)
            Land(anim, movement, machine, input, landing.moveHash);
        else
            LandRising(anim, movement, machine, input, landing.moveHash);
        return true;
    }
    return false;
}

// "JumpFall"

void HeroAnimatorJumpFallState::InitState(IComponentManager& unit) {
    JumpFallState::InitState(unit);
    // Replaces the default of 5, so steering in the air uses the same walk speed as the ground.
    fall.moveSpeed = movement->WalkSpeed();
}

void HeroAnimatorJumpFallState::EnterState() {
    fall.Enter(*movement);
    HeroStateActions::PlayTrigger(*anim, H().jumpFallHash);
}

void HeroAnimatorJumpFallState::UpdateState(float dt) {
    // The values go in by position: run trigger, standing when rising, keeping speed. MoveHash is
    // virtual, which is how the second hero gets its own landing run with no other change.
    fall.Update(*componentManager, {MoveHash(), false, true}, dt);
}

int HeroAnimatorJumpFallState::MoveHash() {
    return H().moveHash;
}

int Hero1JumpFallState::MoveHash() {
    return H().fallMoveHash;
}

void HeroAnimatorJumpFallState::ExitState() {
    LandingSound(*movement);
}

void HeroAnimatorJumpFallState::OnInputMoveLeft() {
    // Skips the call when the hero already faces that way. The fall after the double jump sets the
    // direction each time.
    if (movement->Direction() != -1) movement->SetDirection(-1, true);
}

void HeroAnimatorJumpFallState::OnInputMoveRight() {
    if (movement->Direction() != 1) movement->SetDirection(1, true);
}

void HeroAnimatorJumpFallState::OnInputJump() {
    // Zeroes both parts of the velocity before the jump, so the double jump starts from rest
    // however fast the hero was falling.
    movement->MoveWithSpeed(0, 0);
    HeroStateActions::PlayTrigger(*anim, H().doubleJumpHash);
    movement->Jump();
    stateMachine->ChangeState(StateMachine::doubleJump);
}

void HeroAnimatorJumpFallState::OnInputAttack() {
    stateMachine->Attack();
}

void HeroAnimatorJumpFallState::OnInputStopMove() {
    // Takes over the real speed when the direction is let go. This fall keeps its speed with no
    // direction held, so this is the value it goes on with.
    fall.speed = movement->HorizontalVelocity();
}

void HeroAnimatorJumpFallState::OnInputDash() {
    stateMachine->ChangeState(StateMachine::dash);
}

void HeroAnimatorJumpFallState::OnHitClimbBlock() {
    stateMachine->ChangeState(StateMachine::climb);
}

void HeroAnimatorJumpFallState::ForceByTrampolines(Vec2 position, Vec2 force) {
    HeroStateActions::TrampolineResponse(*componentManager, *movement, *stateMachine, position, force);
}

// "DoubleJumpFall"

void HeroAnimatorDoubleJumpFallState::InitState(IComponentManager& unit) {
    DoubleJumpFallState::InitState(unit);
    fall.moveSpeed = movement->WalkSpeed();
}

void HeroAnimatorDoubleJumpFallState::EnterState() {
    fall.Enter(*movement);
}

void HeroAnimatorDoubleJumpFallState::UpdateState(float dt) {
    // Differs from the fall after a single jump in the second value: a landing that is still
    // rising takes the ordinary landing path here.
    fall.Update(*componentManager, {MoveHash(), true, true}, dt);
}

int HeroAnimatorDoubleJumpFallState::MoveHash() {
    return H().moveHash;
}

int Hero1DoubleJumpFallState::MoveHash() {
    return H().fallMoveHash;
}

void HeroAnimatorDoubleJumpFallState::ExitState() {
    LandingSound(*movement);
}

void HeroAnimatorDoubleJumpFallState::OnInputMoveLeft() {
    movement->SetDirection(-1, true);
}

void HeroAnimatorDoubleJumpFallState::OnInputMoveRight() {
    movement->SetDirection(1, true);
}

void HeroAnimatorDoubleJumpFallState::OnInputDash() {
    stateMachine->ChangeState(StateMachine::dash);
}

void HeroAnimatorDoubleJumpFallState::OnInputAttack() {
    stateMachine->Attack();
}

void HeroAnimatorDoubleJumpFallState::OnInputStopMove() {
    fall.speed = movement->HorizontalVelocity();
}

void HeroAnimatorDoubleJumpFallState::OnHitClimbBlock() {
    stateMachine->ChangeState(StateMachine::climb);
}

void HeroAnimatorDoubleJumpFallState::ForceByTrampolines(Vec2 position, Vec2 force) {
    HeroStateActions::TrampolineResponse(*componentManager, *movement, *stateMachine, position, force);
}

// "DashFall"

void HeroAnimatorDashFallState::InitState(IComponentManager& unit) {
    HeroDashFallState::InitState(unit);
    fall.moveSpeed = movement->WalkSpeed();
}

void HeroAnimatorDashFallState::EnterState() {
    // Plays no clip of its own; the dash sets the fall trigger when it moves to this state.
    fall.Enter(*movement);
}

void HeroAnimatorDashFallState::UpdateState(float dt) {
    // The last value is false, so the speed is not held once the direction is released, unlike in
    // the two jump falls.
    fall.Update(*componentManager, {H().moveHash, false, false}, dt);
}

void HeroAnimatorDashFallState::ExitState() {
    LandingSound(*movement);
}

void HeroAnimatorDashFallState::OnInputMoveLeft() {
    // Read before the turn, so steering goes on from the velocity the hero had when the command
    // came.
    fall.speed = movement->HorizontalVelocity();
    movement->SetDirection(-1, true);
}

void HeroAnimatorDashFallState::OnInputMoveRight() {
    fall.speed = movement->HorizontalVelocity();
    movement->SetDirection(1, true);
}

void HeroAnimatorDashFallState::OnInputAttack() {
    stateMachine->Attack();
}

void HeroAnimatorDashFallState::OnHitClimbBlock() {
    stateMachine->ChangeState(StateMachine::climb);
}

void HeroAnimatorDashFallState::ForceByTrampolines(Vec2 position, Vec2 force) {
    HeroStateActions::TrampolineResponse(*componentManager, *movement, *stateMachine, position, force);
}

// "AirAttackFall"

void HeroAnimatorAirAttackFallState::InitState(IComponentManager& unit) {
    AirAttackFallState::InitState(unit);
    fall.moveSpeed = movement->WalkSpeed();
}

void HeroAnimatorAirAttackFallState::EnterState() {
    fall.Enter(*movement);
}

void HeroAnimatorAirAttackFallState::UpdateState(float dt) {
    // Uses the same landing rules as the fall after a dash. The state's ExitState is empty, so
    // this fall lands without the landing sound.
    fall.Update(*componentManager, {H().moveHash, false, false}, dt);
}

void HeroAnimatorAirAttackFallState::OnInputMoveLeft() {
    fall.speed = movement->HorizontalVelocity();
    movement->SetDirection(-1, true);
}

void HeroAnimatorAirAttackFallState::OnInputMoveRight() {
    // Brings the stored speed back in line with the real one before turning, as on the left side.
    fall.speed = movement->HorizontalVelocity();
    movement->SetDirection(1, true);
}

void HeroAnimatorAirAttackFallState::ForceByTrampolines(Vec2 position, Vec2 force) {
    HeroStateActions::TrampolineResponse(*componentManager, *movement, *stateMachine, position, force);
}

}  // namespace XLQ::Combat
