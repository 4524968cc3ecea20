/*
 * Builds the hero's states and picks the current one as spawn, input, skill and stage events
 * arrive. InitStates creates the states and defines each under its own Name(), which has to happen
 * before an event can enter one. Spawn, intro and revival set a state directly; other events are
 * handed to the current state, which decides what follows, or go through ChangeState.
 */
#include "hero/HeroAnimatorStateMachine.h"

#include "combat/input/InputManager.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/skills/ISkillManager.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/unit/CharacterComponenManager.h"
#include "hero/states/HeroAnimatorChaseState.h"
#include "hero/states/HeroAnimatorDashState.h"
#include "hero/states/HeroAnimatorIdleState.h"
#include "hero/states/HeroAnimatorMoveState.h"
#include "hero/states/HeroFallStates.h"
#include "hero/states/HeroGroundStates.h"
#include "hero/states/HeroJumpStates.h"
#include "hero/states/HeroStateActions.h"
#include "hero/states/HeroWallStates.h"
#include "stage/GameplayController.h"

using namespace Engine;

namespace XLQ::Combat {

void HeroAnimatorStateMachine::InitStates() {
    StateMachine::InitStates();
    CreateHeroStates();
}

void HeroAnimatorStateMachine::CreateHeroStates() {
    // Made in one order and defined in another, as they always have been; neither order matters to play.
    introState = CreateState<HeroAnimatorIntroState>();
    // This state and the intro, revival and climb states are kept in fields, because later events
    // use them directly; the others are only handed to DefineStates.
    idleState = CreateState<HeroAnimatorIdleState>();
    const auto moveState = CreateState<HeroAnimatorMoveState>();
    const auto jumpState = CreateState<HeroAnimatorJumpState>();
    const auto doubleJumpState = CreateState<HeroAnimatorDoubleJumpState>();
    const auto jumpFallState = CreateState<HeroAnimatorJumpFallState>();
    const auto doubleJumpFallState = CreateState<HeroAnimatorDoubleJumpFallState>();
    const auto dashState = CreateState<HeroAnimatorDashState>();
    const auto dashFallState = CreateState<HeroAnimatorDashFallState>();
    const auto slideWallState = CreateState<HeroAnimatorSlideWallState>();
    const auto victoryState = CreateState<HeroAnimatorVictoryState>();
    const auto relaxState = CreateState<HeroAnimatorRelaxState>();
    revivalState = CreateState<HeroAnimatorRevivalState>();
    const auto dieState = CreateState<HeroAnimatorDieState>();
    const auto airAttackFallState = CreateState<HeroAnimatorAirAttackFallState>();
    const auto toggleState = CreateState<HeroAnimatorToggleState>();
    const auto wallJumpState = CreateState<HeroAnimatorWallJumpState>();
    climbState = CreateState<HeroAnimatorClimbState>();
    const auto forceJumpState = CreateState<HeroAnimatorForceJumpState>();
    const auto wallJumpFallState = CreateState<HeroAnimatorWallJumpFallState>();
    const auto chaseState = CreateState<HeroAnimatorChaseState>();

    const Ref<IState> inOrder[] = {introState,     victoryState,  relaxState,    revivalState,    idleState,
                                   moveState,      jumpState,     jumpFallState, doubleJumpState, doubleJumpFallState,
                                   slideWallState, dashState,     dashFallState, dieState,        airAttackFallState,
                                   toggleState,    wallJumpState, climbState,    forceJumpState,  wallJumpFallState,
                                   chaseState};
    for (const auto& state : inOrder) DefineStates(state->Name(), state);
}

void Hero1StateMachine::InitStates() {
    // Has to come first: the three states below take the place of ones defined here, so each must
    // carry the Name() of the state it replaces.
    HeroAnimatorStateMachine::InitStates();
    const Ref<IState> replacements[] = {CreateState<Hero1JumpFallState>(), CreateState<Hero1DoubleJumpFallState>(),
                                        CreateState<Hero1MoveState>()};
    for (const auto& state : replacements) DefineStates(state->Name(), state);
}

void HeroAnimatorStateMachine::OnStart() {
    // The event is static and shared by its listeners, so the handler must sort out whose hit it
    // was.
    Gameplay::GameplayController::onPlayerHitClimbBlock.Add(this, &HeroAnimatorStateMachine::OnPlayerHitClimbBlock);
}

void HeroAnimatorStateMachine::OnSpawn() {
    SetCurrentState(idleState);
    Current().EnterState();
}

void HeroAnimatorStateMachine::OnIntro() {
    SetCurrentState(introState);
    Current().EnterState();
}

void HeroAnimatorStateMachine::OnRevival() {
    SetCurrentState(revivalState);
    Current().EnterState();
}

void HeroAnimatorStateMachine::OnVictory(int direction) {
    // Here the current state decides how to celebrate, while OnGameOver and
    // TriggerVictoryAnimation change to the victory state whatever is current.
    Current().OnVictory(direction);
}

void HeroAnimatorStateMachine::OnInputAttack() {
    Current().OnInputAttack();
}

void HeroAnimatorStateMachine::OnInputDash() {
    if (movement->IsDashAvailable()) Current().OnInputDash();
}

// Gives control back after an attack or skill. Gravity and facing are restored first, so that the
// next state starts with both. Then the first match wins: a fall in the air, a cast or chase for
// the computer with a target, otherwise a stand. A computer-run hero without a target therefore
// stands too.
void HeroAnimatorStateMachine::OnFinishCastingSkill(bool /*isSkill*/) {
    using namespace HeroStateActions;
    const auto& hashes = CharacterAnimation::Hashes();
    movement->SetLockGravity(false);
    // Left wins when both are held; with neither held the hero keeps its direction.
    if (IsLeftHeld(inputManager.Get()))
        movement->SetDirection(-1, true);
    else if (IsRightHeld(inputManager.Get()))
        movement->SetDirection(1, true);

    // Tested before the computer's branch, so a computer-run hero in the air falls instead of
    // casting or chasing from here.
    if (movement->IsInTheAir()) {
        PlayTrigger(*anim, hashes.doubleJumpFallHash);
        ChangeState(airAttackFall);
    } else if (componentManager->AiOn() && skillManager->CurrentTarget()) {
        // Selected before the range test because the cast below uses this selection. When it
        // casts, this branch sets no trigger and changes no state itself.
        skillManager->SelectSkillToCast();
        if (skillManager->IsTargetInAttackRange()) {
            skillManager->CastSelectedSkill();
        } else {
            PlayTrigger(*anim, hashes.moveHash);
            ChangeState(chase);
        }
    } else {
        PlayTrigger(*anim, hashes.idleHash);
        ChangeState(idle);
    }
}

void HeroAnimatorStateMachine::OnPlayerHitClimbBlock(Ref<IImpactableObject> hitPlayer, Ref<Transform> climbStartPoint,
                                                     Ref<Transform> climbMidPoint, Ref<Transform> climbEndPoint) {
    // Only this hero's own body, and only a ledge ahead of it.
    const IImpactableObject* own = &componentManager->StatManager();
    // Compares addresses, so another body's hit is dropped. The event may also come before any
    // state was set, and Current() below needs one.
    if (hitPlayer.Get() != own || !climbEndPoint || !currentState) return;
    const float ahead = climbEndPoint->Position().x - componentManager->Transform().Position().x;
    // A ledge end at x 12 with the hero at 10 is 2 ahead, so the direction must be 1. The same x
    // counts as right.
    if ((ahead >= 0 ? 1 : -1) != movement->Direction()) return;
    // The points go in first, since the current state may start the climb within OnHitClimbBlock.
    climbState->SetClimbPosition(climbStartPoint, climbMidPoint, climbEndPoint);
    Current().OnHitClimbBlock();
}

void HeroAnimatorStateMachine::OnGameOver(bool isPlayerSuccess) {
    // A lost game leaves the current state as it is.
    if (isPlayerSuccess) ChangeState(victory);
}

void HeroAnimatorStateMachine::TriggerVictoryAnimation() {
    ChangeState(victory);
}

void HeroAnimatorStateMachine::ForceToIdleState() {
    // Goes by name through ChangeState, unlike OnSpawn, which sets the idle state and enters it
    // directly.
    ChangeState(idle);
}

}  // namespace XLQ::Combat
