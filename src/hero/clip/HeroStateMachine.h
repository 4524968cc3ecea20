#pragma once

#include "combat/states/StateMachine.h"

namespace XLQ::Combat {

/// The state machine of a clip-driven hero: a hero whose figure plays named clips instead of running an animator
/// graph (see `HeroAnimation`). It makes seventeen states, with no wall jump, ledge climb, trampoline flight of its
/// own or fall after an air attack; an attack or skill always ends in "Idle". A won stage cheers 0.7 s after the
/// current state has taken the win. No game template uses it: it serves developer heroes.
class HeroStateMachine final : public StateMachine {
public:
    void OnSpawn() override;
    void OnRevival() override;
    void OnIntro() override;
    void OnVictory(int direction) override;
    void InitStates() override;
    void OnInputAttack() override;
    /// This hero dashes only by an attack in the air: a dash command is turned down quietly, like every command a
    /// state does not take.
    void OnInputDash() override {}
    void OnGameOver(bool isPlayerSuccess);
    void TriggerVictoryAnimation();
    void ForceToIdleState();

private:
    Engine::Ref<IState> introState, revivalState;
};

}  // namespace XLQ::Combat
