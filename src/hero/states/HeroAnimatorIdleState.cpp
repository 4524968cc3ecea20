/*
 * Holds the hero at rest and watches for a reason to leave: a fall, a command, the computer's
 * target or a long wait. Two clocks start together on entry, one for the fidget and one for the
 * computer's look at its target. Checks that leave the state return at once, so the later steps of
 * an update run only while the hero still stands.
 */
#include "hero/states/HeroAnimatorIdleState.h"

#include "combat/input/InputManager.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/IMovement.h"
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

}  // namespace

void HeroAnimatorIdleState::EnterState() {
    using namespace HeroStateActions;
    idleElapse = 0;
    isCompleteFade = false;
    isCheckForAiMode = false;
    elapseCheckAi = 0;
    // Switching weapon comes first, so an attack held through the entry is made with the new
    // weapon.
    if (componentManager->AiOn() && skillManager->IsAvailableToAutoSwitchWeapon()) OnInputTool();
    // A command held through a landing or a skill carries on at once.
    if (inputManager && inputManager->IsInputAttack())
        OnInputAttack();
    else if (IsLeftHeld(inputManager.Get()))
        OnInputMoveLeft();
    else if (IsRightHeld(inputManager.Get()))
        OnInputMoveRight();
}

void HeroAnimatorIdleState::UpdateState(float dt) {
    // Both tests are needed: a hero in the air but still rising stays in this state.
    if (movement->IsInTheAir() && movement->VerticleVelocity() < 0) {
        stateMachine->ChangeState(StateMachine::jumpFall);
        HeroStateActions::PlayTrigger(*anim, H().doubleJumpFallHash);
        return;
    }
    idleElapse += dt;
    elapseCheckAi += dt;
    // The flag allows one timed look per visit. If that look finds no target, the timer does not
    // try again; a change of computer mode or of a unit's targetable state calls the check
    // directly instead.
    if (elapseCheckAi > 0.5f && !isCheckForAiMode) {
        isCheckForAiMode = true;
        if (CheckForAutoAttack()) return;
    }
    // Each update adds to this clock and a hit does not reset it, so flinching does not put off
    // the fidget.
    if (idleElapse > timeToRelax) {
        stateMachine->ChangeState(StateMachine::relax);
        return;
    }
    if (isCompleteFade) return;
    // The landings and turns lead into "Idle" by their own clips; once one has ended, the stand takes over.
    const int playing = anim->PlayingHashAnim();
    const bool intoIdle = playing == H().fallIdleHash || playing == H().moveIdleHash || playing == H().hitHash ||
                          playing == H().idleMoveHash || playing == H().dashIdleHash;
    // On the first update the elapsed time equals dt, so the test fails and a clip that was
    // already over on entry is not acted on. With steps of 0.02 s, the second update compares 0.04
    // with 0.02 and passes.
    if (intoIdle && anim->IsEndCurrentAnimation() && idleElapse > dt) {
        HeroStateActions::PlayTrigger(*anim, H().idleHash);
        isCompleteFade = true;
    }
}

void HeroAnimatorIdleState::OnInputMoveLeft() {
    HeroStateActions::PlayTrigger(*anim, H().moveHash);
    stateMachine->ChangeState(StateMachine::move);
    movement->SetDirection(-1, true);
}

void HeroAnimatorIdleState::OnInputMoveRight() {
    HeroStateActions::PlayTrigger(*anim, H().moveHash);
    stateMachine->ChangeState(StateMachine::move);
    movement->SetDirection(1, true);
}

void HeroAnimatorIdleState::OnInputJump() {
    HeroStateActions::PlayTrigger(*anim, H().jumpHash);
    stateMachine->ChangeState(StateMachine::jump);
    movement->Jump();
}

void HeroAnimatorIdleState::OnInputAttack() {
    stateMachine->Attack();
}

void HeroAnimatorIdleState::OnInputTool() {
    componentManager->SwitchWeapon();
}

void HeroAnimatorIdleState::OnInputDash() {
    stateMachine->ChangeState(StateMachine::dash);
}

void HeroAnimatorIdleState::OnHit(int /*priority*/) {
    HeroStateActions::PlayTrigger(*anim, H().hitHash);
}

void HeroAnimatorIdleState::ForceByTrampolines(Vec2 position, Vec2 force) {
    HeroStateActions::TrampolineResponse(*componentManager, *movement, *stateMachine, position, force);
}

// The skill is selected before the range tests, so the cast uses a fresh choice. True tells
// UpdateState to stop, since a jump or a chase has already changed the state by then.
bool HeroAnimatorIdleState::CheckForAutoAttack() {
    if (!componentManager->AiOn() || !skillManager->CurrentTarget()) return false;
    skillManager->SelectSkillToCast();
    if (skillManager->IsTargetInAttackRange()) {
        skillManager->CastSelectedSkill();
    } else if (skillManager->IsTargetInHorizontalAttackRange()) {
        // Level with the target but out of reach up or down: jump to it, and look again after the next landing.
        isCheckForAiMode = false;
        elapseCheckAi = 0;
        OnInputJump();
    } else {
        HeroStateActions::PlayTrigger(*anim, H().moveHash);
        stateMachine->ChangeState(StateMachine::chase);
    }
    return true;
}

}  // namespace XLQ::Combat
