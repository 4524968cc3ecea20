#pragma once

#include "combat/states/AirStates.h"

namespace XLQ::Combat {

/// The clip-driven hero's fall after a dash ends in the air, still trailing its ghost. Its name is "DashFall", which
/// the animator-driven hero's dash fall keeps.
class HeroDashFallState : public DoubleJumpFallState {
public:
    std::string Name() override { return "DashFall"; }
    void EnterState() override;
    void ExitState() override;
    void UpdateState(float dt) override;
    void OnInputMoveLeft() override;
    void OnInputMoveRight() override;
    void OnInputJump() override {}
    void OnInputAttack() override {}
    void OnInputStopMove() override {}
};

}  // namespace XLQ::Combat
