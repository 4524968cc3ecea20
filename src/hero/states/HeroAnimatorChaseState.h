#pragma once

#include "combat/states/GroundStates.h"

namespace XLQ::Combat {

/// The computer's approach to its target: it walks at the chase speed, dashes when the target is far to the side,
/// jumps when it is above, and casts once in reach. A hole or a wall ahead makes it stand.
class HeroAnimatorChaseState final : public ChaseState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}
    void OnInputMoveLeft() override;
    void OnInputMoveRight() override;
    void OnInputJump() override;
    void OnInputTool() override;
    void OnInputStopMove() override {}
    void OnInputAttack() override;
    void OnInputDash() override;
    void OnSwitchAiMode() override;
    void CheckForAutoDash();
    virtual void ChangeToIdleState();
};

}  // namespace XLQ::Combat
