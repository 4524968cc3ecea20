/*
 * Builds the hero's states and steers which one is current. InitStates makes them all and
 * registers them, so it has to run before the other methods can enter any of them. Spawn, intro
 * and revival place a state directly and enter it by hand, while victory, game over and the forced
 * idle go through ChangeState. An attack command is passed to whichever state is current, which
 * decides what to do with it.
 */
#include "hero/clip/HeroStateMachine.h"

#include "hero/clip/HeroClipStates.h"
#include "hero/clip/HeroDashFallState.h"
#include "hero/states/HeroAnimatorChaseState.h"
#include "hero/states/HeroWallStates.h"

using namespace Engine;

namespace XLQ::Combat {

void HeroStateMachine::InitStates() {
    introState = CreateState<IntroState>();
    revivalState = CreateState<RevivalState>();
    idleState = CreateState<HeroIdleState>();
    // The three states made above go in by reference, so the instance that a hook such as OnSpawn
    // enters is the same one that is registered here.
    const Ref<IState> states[] = {introState,
                                  CreateState<VictoryState>(),
                                  CreateState<RelaxState>(),
                                  revivalState,
                                  idleState,
                                  CreateState<HeroMoveState>(),
                                  CreateState<HeroJumpState>(),
                                  CreateState<HeroJumpFallState>(),
                                  CreateState<HeroDoubleJumpState>(),
                                  CreateState<HeroDoubleJumpFallState>(),
                                  CreateState<HeroSlideWallState>(),
                                  CreateState<HeroDashState>(),
                                  CreateState<HeroDashFallState>(),
                                  CreateState<HeroDieState>(),
                                  CreateState<HeroAnimatorForceJumpState>(),
                                  CreateState<HeroAnimatorWallJumpFallState>(),
                                  CreateState<HeroAnimatorChaseState>()};
    for (const auto& state : states) DefineStates(state->Name(), state);
}

void HeroStateMachine::OnSpawn() {
    SetCurrentState(idleState);
    Current().EnterState();
}

void HeroStateMachine::OnIntro() {
    SetCurrentState(introState);
    Current().EnterState();
}

void HeroStateMachine::OnRevival() {
    SetCurrentState(revivalState);
    Current().EnterState();
}

void HeroStateMachine::OnVictory(int direction) {
    // The current state hears of the win at once, before the delayed change replaces it.
    Current().OnVictory(direction);
    CallLater("TriggerVictoryAnimation", 0.7f, [this] { TriggerVictoryAnimation(); });
}

void HeroStateMachine::OnInputAttack() {
    Current().OnInputAttack();
}

void HeroStateMachine::OnGameOver(bool isPlayerSuccess) {
    // A win here changes state without the 0.7 s wait of OnVictory; a loss leaves the current
    // state alone.
    if (isPlayerSuccess) ChangeState(victory);
}

void HeroStateMachine::TriggerVictoryAnimation() {
    ChangeState(victory);
}

void HeroStateMachine::ForceToIdleState() {
    ChangeState(idle);
}

}  // namespace XLQ::Combat
