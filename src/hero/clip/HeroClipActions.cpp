/*
 * Ends a fall for the states that share it, testing for a wall first, then for the ground, and
 * only then for a held direction.
 */
#include "hero/clip/HeroClipActions.h"

#include "combat/input/InputManager.h"
#include "combat/movement/IAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/states/StateMachine.h"

namespace XLQ::Combat::HeroClipActions {

void PlayClip(IAnimation& anim, const char* clip) {
    anim.PlayAnimation(clip, false, 1);
}

void FallTick(IAnimation& anim, IMovement& movement, StateMachine& machine, const InputManager* input, bool slideClip) {
    if (movement.IsHitHardWall()) {
        if (slideClip) PlayClip(anim, "SlideWall");
        machine.ChangeState(StateMachine::slideWall);
        // Set after the change, because the wall state's entry zeroes the speed and would undo it.
        if (slideClip) movement.SlideOnWall();
        return;
    }
    if (movement.IsInTheAir()) return;
    // Right wins when both are held. Without a command hub neither counts, and the hero lands
    // standing.
    const bool right = input && input->IsInputRight(), left = input && input->IsInputLeft();
    if (right || left) {
        PlayClip(anim, "Move");
        machine.ChangeState(StateMachine::move);
        movement.SetDirection(right ? 1 : -1, true);
        return;
    }
    // A landing that is still rising (a step) stands without the landing's clip.
    const bool falling = movement.VerticleVelocity() < 0;
    if (falling) PlayClip(anim, "FallIdle");
    machine.ChangeState(StateMachine::idle);
    movement.Stop();
}

}  // namespace XLQ::Combat::HeroClipActions
