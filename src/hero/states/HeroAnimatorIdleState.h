#pragma once

#include "combat/states/GroundStates.h"

namespace XLQ::Combat {

/// Standing. After 10 s without a command the hero fidgets ("Relax"). A hit flinches without leaving the state or
/// restarting that count. The computer-driven hero looks at its target half a second after it stops, and attacks,
/// jumps toward it or chases it.
class HeroAnimatorIdleState final : public IdleState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}
    void OnInputMoveLeft() override;
    void OnInputMoveRight() override;
    void OnInputJump() override;
    void OnInputAttack() override;
    void OnInputTool() override;
    void OnInputDash() override;
    void OnInputStopMove() override {}
    void OnHit(int priority) override;
    void ForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) override;
    void OnSwitchAiMode() override { CheckForAutoAttack(); }
    void OnUnitTargetableChanged(Engine::Ref<IComponentManager>) override { CheckForAutoAttack(); }
    /// True when the computer acted on its target.
    bool CheckForAutoAttack();

private:
    float timeToRelax = 10;  ///< Seconds.
    float idleElapse = 0;
    bool isCompleteFade = false;
    bool isCheckForAiMode = false;
    float elapseCheckAi = 0;
};

}  // namespace XLQ::Combat
