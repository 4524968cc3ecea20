#include "hero/states/HeroGroundStates.h"

#include "combat/input/InputManager.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/states/StateMachine.h"
#include "combat/unit/CharacterBody.h"
#include "combat/unit/CharacterComponenManager.h"
#include "combat/unit/CharacterEffectController.h"
#include "core/config/GameMode.h"
#include "hero/states/HeroStateActions.h"
#include "stage/GameplayManager.h"

using namespace Engine;

namespace XLQ::Combat {
namespace {

const AnimationHashes& H() {
    return CharacterAnimation::Hashes();
}

/// Right before left: the trigger "Move", the state and the facing; with neither, "Idle".
void WalkOnOrStand(IAnimation& anim, IMovement& movement, StateMachine& machine, const InputManager* input) {
    using namespace HeroStateActions;
    if (IsRightHeld(input) || IsLeftHeld(input)) {
        PlayTrigger(anim, H().moveHash);
        machine.ChangeState(StateMachine::move);
        movement.SetDirection(IsRightHeld(input) ? 1 : -1, true);
    } else {
        machine.ChangeState(StateMachine::idle);
        PlayTrigger(anim, H().idleHash);
    }
}

void WalkOff(IAnimation& anim, IMovement& movement, StateMachine& machine, int direction) {
    HeroStateActions::PlayTrigger(anim, H().moveHash);
    machine.ChangeState(StateMachine::move);
    movement.SetDirection(direction, true);
}

void JumpFromGround(IAnimation& anim, IMovement& movement, StateMachine& machine) {
    HeroStateActions::PlayTrigger(anim, H().jumpHash);
    machine.ChangeState(StateMachine::jump);
    movement.Jump();
}

}  // namespace

void HeroAnimatorIntroState::EnterState() {
    HeroStateActions::PlayTrigger(*anim, H().introHash);
}

void HeroAnimatorIntroState::UpdateState(float /*dt*/) {
    if (anim->PlayingHashAnim() != H().introHash || anim->IsEndCurrentAnimation()) OnEndIntro();
}

void HeroAnimatorIntroState::OnEndIntro() {
    WalkOnOrStand(*anim, *movement, *stateMachine, inputManager.Get());
}

void HeroAnimatorVictoryState::EnterState() {
    // In the arena the winner stays to face the one it beat.
    if (componentManager->IsAlly() && Gameplay::GameplayManager::GameMode() == GameMode::PVP) isActiveAction = true;
}

void HeroAnimatorRelaxState::EnterState() {
    HeroStateActions::PlayTrigger(*anim, H().relaxHash);
}

void HeroAnimatorRelaxState::UpdateState(float /*dt*/) {
    if (anim->PlayingHashAnim() != H().relaxHash || !anim->IsEndCurrentAnimation()) return;
    stateMachine->ChangeState(StateMachine::idle);
    HeroStateActions::PlayTrigger(*anim, H().idleHash);
}

void HeroAnimatorRelaxState::OnInputMoveLeft() {
    WalkOff(*anim, *movement, *stateMachine, -1);
}

void HeroAnimatorRelaxState::OnInputMoveRight() {
    WalkOff(*anim, *movement, *stateMachine, 1);
}

void HeroAnimatorRelaxState::OnInputJump() {
    JumpFromGround(*anim, *movement, *stateMachine);
}

void HeroAnimatorRelaxState::OnInputAttack() {
    stateMachine->Attack();
}

void HeroAnimatorRelaxState::OnInputDash() {
    stateMachine->ChangeState(StateMachine::dash);
}

void HeroAnimatorRelaxState::OnHit(int /*priority*/) {
    HeroStateActions::PlayTrigger(*anim, H().hitHash);
}

void HeroAnimatorRelaxState::ForceByTrampolines(Vec2 position, Vec2 force) {
    HeroStateActions::TrampolineResponse(*componentManager, *movement, *stateMachine, position, force);
}

void HeroAnimatorRevivalState::EnterState() {
    movement->SetLockGravity(false);
    movement->Stop();
    HeroStateActions::PlayTrigger(*anim, H().revivalHash);
    componentManager->CharacterBody().EnableSoftBody(false);
}

void HeroAnimatorRevivalState::UpdateState(float /*dt*/) {
    if (anim->PlayingHashAnim() == H().revivalHash && anim->IsEndCurrentAnimation()) OnEndRevival();
}

void HeroAnimatorRevivalState::ExitState() {
    componentManager->CharacterBody().EnableSoftBody(true);
}

void HeroAnimatorRevivalState::OnEndRevival() {
    WalkOnOrStand(*anim, *movement, *stateMachine, inputManager.Get());
}

void HeroAnimatorDieState::EnterState() {
    movement->MoveWithSpeed(0, 0);
    componentManager->EffectController().ShowDieEffect();
    stateMachine->DisableOnDead();
}

void HeroAnimatorToggleState::EnterState() {
    HeroStateActions::PlayTrigger(*anim, H().toggleHash);
    elapse = 0;
}

void HeroAnimatorToggleState::UpdateState(float dt) {
    elapse += dt;
    if (elapse > timeToFinish) FinishToggle();
}

void HeroAnimatorToggleState::FinishToggle() {
    using namespace HeroStateActions;
    if (IsRightHeld(inputManager.Get())) {
        WalkOff(*anim, *movement, *stateMachine, 1);
    } else if (IsLeftHeld(inputManager.Get())) {
        WalkOff(*anim, *movement, *stateMachine, -1);
    } else {
        PlayTrigger(*anim, H().idleHash);
        stateMachine->ChangeState(StateMachine::idle);
        movement->Stop();
    }
}

void HeroAnimatorToggleState::OnInputMoveLeft() {
    WalkOff(*anim, *movement, *stateMachine, -1);
}

void HeroAnimatorToggleState::OnInputMoveRight() {
    WalkOff(*anim, *movement, *stateMachine, 1);
}

void HeroAnimatorToggleState::OnInputJump() {
    JumpFromGround(*anim, *movement, *stateMachine);
}

void HeroAnimatorToggleState::OnInputAttack() {
    stateMachine->Attack();
}

void HeroAnimatorToggleState::OnHit(int /*priority*/) {
    HeroStateActions::PlayTrigger(*anim, H().hitHash);
}

void HeroAnimatorToggleState::ForceByTrampolines(Vec2 position, Vec2 force) {
    HeroStateActions::TrampolineResponse(*componentManager, *movement, *stateMachine, position, force);
}

}  // namespace XLQ::Combat
