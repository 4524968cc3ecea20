#include "hero/states/HeroStateActions.h"

#include "combat/input/InputManager.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/states/StateMachine.h"
#include "combat/unit/CharacterComponenManager.h"

using namespace Engine;

namespace XLQ::Combat::HeroStateActions {

void PlayTrigger(IAnimation& anim, int hash) {
    anim.PlayAnimationHash(hash, false, 1);
}

bool IsLeftHeld(const InputManager* input) {
    return input && input->IsInputLeft();
}

bool IsRightHeld(const InputManager* input) {
    return input && input->IsInputRight();
}

void SteerInAir(IMovement& movement, const InputManager* input, float& speed, float moveSpeed, float dt,
                bool holdSpeed) {
    constexpr float rate = CharacterMovement::airSmooth;
    if (IsLeftHeld(input)) {
        if (speed <= -moveSpeed) return;
        speed -= rate * dt;
    } else if (IsRightHeld(input)) {
        if (speed >= moveSpeed) return;
        speed += rate * dt;
    } else if (!holdSpeed) {
        return;
    }
    movement.MoveWithSpeed(speed, movement.VerticleVelocity());
}

bool LandsOnSecondFrame(IMovement& movement, bool& seenGround) {
    if (movement.IsInTheAir() || movement.VerticleVelocity() > 0) return false;
    if (seenGround) return true;
    seenGround = true;
    return false;
}

namespace {

/// Walks on in the held direction; false when none is held.
bool WalkOn(IAnimation& anim, IMovement& movement, StateMachine& machine, const InputManager* input, int moveHash) {
    int direction = 0;
    if (IsRightHeld(input))
        direction = 1;
    else if (IsLeftHeld(input))
        direction = -1;
    else
        return false;
    PlayTrigger(anim, moveHash);
    machine.ChangeState(StateMachine::move);
    movement.SetDirection(direction, true);
    return true;
}

}  // namespace

void Land(IAnimation& anim, IMovement& movement, StateMachine& machine, const InputManager* input, int moveHash) {
    if (WalkOn(anim, movement, machine, input, moveHash)) return;
    PlayTrigger(anim, CharacterAnimation::Hashes().fallIdleHash);
    machine.ChangeState(StateMachine::idle);
    movement.Stop();
}

void LandRising(IAnimation& anim, IMovement& movement, StateMachine& machine, const InputManager* input, int moveHash) {
    if (WalkOn(anim, movement, machine, input, moveHash)) return;
    machine.ChangeState(StateMachine::idle);
    movement.Stop();
}

void TrampolineResponse(IComponentManager& unit, IMovement& movement, StateMachine& machine, Vec2 position,
                        Vec2 force) {
    if (force.x > 0)
        movement.SetDirection(1, false);
    else if (force.x < 0)
        movement.SetDirection(-1, false);
    unit.Transform().SetPosition(position);
    movement.Stop();
    movement.MoveWithSpeed(0, 0);
    movement.AddForce(force);
    machine.ChangeState(StateMachine::forceJump);
}

}  // namespace XLQ::Combat::HeroStateActions
