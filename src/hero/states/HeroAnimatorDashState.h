#pragma once

#include "combat/states/GroundStates.h"

namespace XLQ::Combat {

class IEffectController;

/// A level dash at `dashVelocity` units/s, with no gravity, for half of the movement's `DashDuration`; then it brakes
/// at `smoothLess` units/s² and ends when the speed is spent. A jump pressed during it comes when it ends.
class HeroAnimatorDashState final : public DashState {
public:
    void InitState(IComponentManager& componentManager) override;
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override;
    void OnInputMoveLeft() override {}
    void OnInputMoveRight() override {}
    void OnInputJump() override { hitJumpOnDash = true; }
    void OnInputAttack() override {}
    void OnInputStopMove() override {}
    void OnHitClimbBlock() override;
    void ForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) override;
    void OnFinishDash() override;

private:
    float dashVelocity = 28;
    float smoothLess = 100;  ///< Units per second squared.
    float velocity = 0;
    float dashDuration = 0.2f;
    int dashDirection = 1;
    Engine::Ref<IEffectController> effectController;
    bool hitJumpOnDash = false;
};

}  // namespace XLQ::Combat
