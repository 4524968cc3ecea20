/*
 * Drives a hero toward its current target and picks an action by range on each update. Entering
 * selects the skill, and updates cast that selection once the range checks pass. The computer acts
 * through the same jump, dash and weapon handlers that input uses, so a change to a handler
 * changes both.
 */
#include "hero/states/HeroAnimatorChaseState.h"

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

}  // namespace

void HeroAnimatorChaseState::EnterState() {
    if (componentManager->AiOn()) {
        // The weapon switch comes before the skill is selected below, so the choice is made with
        // the new weapon in hand.
        if (skillManager->IsAvailableToAutoSwitchWeapon()) OnInputTool();
        if (const auto target = skillManager->CurrentTarget()) movement->FaceToTarget(&target->Transform());
    }
    skillManager->SelectSkillToCast();
    movement->ChangeSpeed(CharacterMovement::speedChase);
}

void HeroAnimatorChaseState::UpdateState(float /*dt*/) {
    // Tested before the target, so a hole or a wall ends the chase even when the target is already
    // in reach.
    if (movement->IsStandByHole() || movement->IsHitWall()) {
        ChangeToIdleState();
        return;
    }
    const auto target = skillManager->CurrentTarget();
    if (!target) {
        // With no current target the hero does not walk. It casts if the range check still passes,
        // and otherwise this update does nothing.
        if (skillManager->IsTargetInAttackRange()) skillManager->CastSelectedSkill();
        return;
    }
    movement->FaceToTarget(&target->Transform());
    movement->MoveForward();
    // Sideways reach is tested first. Too far tries a dash, and the walk goes on if none is ready;
    // in reach both ways casts; in reach sideways only jumps.
    if (!skillManager->IsTargetInHorizontalAttackRange())
        CheckForAutoDash();
    else if (skillManager->IsTargetInVerticleAttackRange())
        skillManager->CastSelectedSkill();
    else
        OnInputJump();
}

void HeroAnimatorChaseState::OnInputMoveLeft() {
    stateMachine->ChangeState(StateMachine::move);
    movement->SetDirection(-1, true);
}

void HeroAnimatorChaseState::OnInputMoveRight() {
    stateMachine->ChangeState(StateMachine::move);
    movement->SetDirection(1, true);
}

void HeroAnimatorChaseState::OnInputJump() {
    HeroStateActions::PlayTrigger(*anim, H().jumpHash);
    stateMachine->ChangeState(StateMachine::jump);
    movement->Jump();
}

void HeroAnimatorChaseState::OnInputTool() {
    componentManager->SwitchWeapon();
}

void HeroAnimatorChaseState::OnInputAttack() {
    stateMachine->Attack();
}

void HeroAnimatorChaseState::OnInputDash() {
    stateMachine->ChangeState(StateMachine::dash);
}

void HeroAnimatorChaseState::OnSwitchAiMode() {
    // Only switching the computer off matters here. Switching it on leaves the chase running.
    if (!componentManager->AiOn()) ChangeToIdleState();
}

void HeroAnimatorChaseState::CheckForAutoDash() {
    if (movement->IsDashAvailable()) OnInputDash();
}

void HeroAnimatorChaseState::ChangeToIdleState() {
    HeroStateActions::PlayTrigger(*anim, H().idleHash);
    stateMachine->ChangeState(StateMachine::idle);
    movement->Stop();
}

}  // namespace XLQ::Combat
