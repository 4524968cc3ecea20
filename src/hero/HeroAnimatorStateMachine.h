#pragma once

#include "combat/states/StateMachine.h"

namespace Engine {
class Transform;
}

namespace XLQ::Combat {

class ClimbState;
class IImpactableObject;

/// The state machine of the first hero, driven by its animator graph. It makes the hero's 21 movement states, turns
/// the end of every attack or skill into the next state (a fall in the air, a stand, or the computer's next cast or
/// chase), passes a dash command on only while the dash is ready, and starts a ledge climb when the hero's own body
/// touches a climb block that lies ahead of it. Attacks, skills and darts are states too: the skill manager defines
/// them.
class HeroAnimatorStateMachine : public StateMachine {
public:
    /// Joins the stage's climb-block event.
    void OnStart() override;
    /// Each of these makes its state current and enters it, without leaving the one before.
    void OnSpawn() override;
    void OnRevival() override;
    void OnIntro() override;
    void OnVictory(int direction) override;
    void InitStates() override;
    void OnInputAttack() override;
    void OnInputDash() override;
    void OnFinishCastingSkill(bool isSkill) override;
    virtual void OnPlayerHitClimbBlock(Engine::Ref<IImpactableObject> hitPlayer,
                                       Engine::Ref<Engine::Transform> climbStartPoint,
                                       Engine::Ref<Engine::Transform> climbMidPoint,
                                       Engine::Ref<Engine::Transform> climbEndPoint);
    /// For the animator graph's events; the code never calls them.
    void OnGameOver(bool isPlayerSuccess);
    void TriggerVictoryAnimation();
    void ForceToIdleState();

protected:
    /// Makes and defines the states of the first hero; the second hero's machine swaps three of them after.
    void CreateHeroStates();

    Engine::Ref<IState> introState, revivalState;
    Engine::Ref<ClimbState> climbState;
};

/// The second hero's machine: its landings from a jump run on ("FallMove") instead of standing first.
class Hero1StateMachine final : public HeroAnimatorStateMachine {
public:
    void InitStates() override;
};

}  // namespace XLQ::Combat
