#pragma once

#include "combat/movement/IMovement.h"
#include "combat/states/GroundStates.h"

namespace XLQ::Combat {

/// Walking. The hero speeds up from standing at `smooth` units/s² to its walk speed; a move command only turns it.
/// A stop stands it with "MoveIdle". Walking off a ledge falls into "JumpFall".
class HeroAnimatorMoveState : public MoveState {
public:
    void InitState(IComponentManager& componentManager) override;
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}
    void OnInputMoveLeft() override { movement->SetDirection(-1, true); }
    void OnInputMoveRight() override { movement->SetDirection(1, true); }
    void OnInputJump() override;
    void OnInputTool() override;
    void OnInputDash() override;
    void OnInputStopMove() override;
    void ForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) override;

protected:
    /// Once a lead-in clip (from standing, or the second hero's landing run) has ended, the run takes over.
    virtual void HandleTrasitionAnim();
    bool IsLeadInDone(bool withLandingRun);

    float moveSpeed = 5;
    float speed = 0;
    float smooth = 40;  ///< Units per second squared.
    bool isCompleteFade = false;
};

/// The second hero's walk, which also waits for its landing run ("FallMove") to end.
class Hero1MoveState final : public HeroAnimatorMoveState {
protected:
    void HandleTrasitionAnim() override;
};

}  // namespace XLQ::Combat
