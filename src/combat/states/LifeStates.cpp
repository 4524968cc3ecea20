/*
 * Drives a unit through its entrance, revival, idle fidget, death and walk-off after a win. Apart
 * from the victory, entering a state starts a clip or walks on at once, and each tick then
 * compares the clip's time with its length to decide when to hand over or switch the unit off.
 */
#include "combat/states/LifeStates.h"

#include "combat/IComponentManager.h"
#include "combat/movement/IAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/states/StateMachine.h"
#include "combat/unit/CharacterEffectController.h"

namespace XLQ::Combat {

void IntroState::EnterState() {
    PlayOnce("Intro");
}

void IntroState::UpdateState(float) {
    if (ClipNearEnd("Intro", true)) HandOver();
}

// With a direction held, this changes state from inside its own entry: on return "Revival" has
// been exited and "Move" is current. Code added after the branches would act for a state already
// left.
void RevivalState::EnterState() {
    // Left is tested first here, unlike at the end of the clip.
    if (HeldLeft())
        OnInputMoveLeft();
    else if (HeldRight())
        OnInputMoveRight();
    else
        PlayOnce("Revival");
}

void RevivalState::UpdateState(float) {
    if (ClipNearEnd("Revival", true)) HandOver();
}

void RevivalState::OnInputMoveLeft() {
    WalkOn(-1);
}

void RevivalState::OnInputMoveRight() {
    WalkOn(1);
}

void RevivalState::OnInputJump() {
    PlayOnce("Jump");
    ChangeTo(StateMachine::jump);
    // The leap comes last, so neither the exit of this state nor the entry of "Jump" can undo it.
    movement->Jump();
}

void RevivalState::OnInputAttack() {
    stateMachine->Attack();
}

void RevivalState::OnTriggerSkill(Engine::Ref<ISkill> skill) {
    LetSkillStart(skill);
}

void RevivalState::OnHit(int) {
    PlayOnce("Hit");
}

void RelaxState::EnterState() {
    PlayOnce("Relax");
}

void RelaxState::UpdateState(float) {
    if (!ClipNearEnd("Relax", false)) return;
    ChangeTo(StateMachine::idle);
    PlayOnce("Idle");
}

void RelaxState::OnInputMoveLeft() {
    WalkOn(-1);
}

void RelaxState::OnInputMoveRight() {
    WalkOn(1);
}

void RelaxState::OnInputJump() {
    PlayOnce("Jump");
    ChangeTo(StateMachine::jump);
    movement->Jump();
}

void RelaxState::OnInputAttack() {
    stateMachine->Attack();
}

void RelaxState::OnTriggerSkill(Engine::Ref<ISkill> skill) {
    LetSkillStart(skill);
}

void RelaxState::OnHit(int) {
    PlayOnce("Hit");
}

void RelaxState::OnVictory(int direction) {
    VictoryRule(direction, [this] {
        // The inherited stop is empty here, so `Stop` below does the halting; this call serves a
        // subclass that replaces it.
        OnInputStopMove();
        movement->Stop();
    });
}

void DieState::EnterState() {
    movement->MoveWithSpeed(0, 0);
    PlayOnce("Die");
    componentManager->EffectController().ShowDieEffect();
}

void DieState::UpdateState(float) {
    // Switching the unit off takes it out of the stage's tick, so this happens once.
    if (ClipNearEnd("Die", false)) stateMachine->DisableOnDead();
}

void VictoryState::UpdateState(float) {
    // An airborne tick leaves the flag unset, so a unit that wins in mid-jump tries again until it
    // lands.
    if (movement->IsInTheAir() || isActiveAction) return;
    isActiveAction = true;
    FaceAndWalk(1);
    movement->MoveForward();
    PlayOnce("Move");
}

}  // namespace XLQ::Combat
