#pragma once

#include "combat/states/AirStates.h"
#include "hero/clip/HeroDashFallState.h"

namespace XLQ::Combat {

/// What the four falls of the animator-driven hero share: the wall that turns a fall into a slide, air steering and
/// a landing on the second grounded update of a visit.
struct HeroFall {
    /// How a fall lands.
    struct Landing {
        int moveHash;             ///< The trigger when it walks on.
        bool fallIdleWhenRising;  ///< A landing that is still rising stands with "FallIdle" too.
        bool holdSpeed;           ///< With no direction held, the speed reached is kept.
    };

    /// One update. True when the state was left.
    bool Update(IComponentManager& unit, const Landing& landing, float dt);
    void Enter(IMovement& movement);

    float moveSpeed = 5, speed = 0;
    bool isTooFrameOnGround = false;
};

/// Falling after a jump, or off a ledge. A jump here is the double jump.
class HeroAnimatorJumpFallState : public JumpFallState {
public:
    void InitState(IComponentManager& componentManager) override;
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override;
    void OnInputMoveLeft() override;
    void OnInputMoveRight() override;
    void OnInputJump() override;
    void OnInputAttack() override;
    void OnInputStopMove() override;
    void OnInputDash() override;
    void OnHitClimbBlock() override;
    void ForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) override;

protected:
    /// The trigger of walking on after a landing.
    virtual int MoveHash();
    HeroFall fall;
};

/// Falling after the double jump: no jump is left.
class HeroAnimatorDoubleJumpFallState : public DoubleJumpFallState {
public:
    void InitState(IComponentManager& componentManager) override;
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override;
    void OnInputMoveLeft() override;
    void OnInputMoveRight() override;
    void OnInputJump() override {}
    void OnInputDash() override;
    void OnInputAttack() override;
    void OnInputStopMove() override;
    void OnHitClimbBlock() override;
    void ForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) override;

protected:
    virtual int MoveHash();
    HeroFall fall;
};

/// The second hero lands from a jump into a run of its own ("FallMove").
class Hero1JumpFallState final : public HeroAnimatorJumpFallState {
protected:
    int MoveHash() override;
};

class Hero1DoubleJumpFallState final : public HeroAnimatorDoubleJumpFallState {
protected:
    int MoveHash() override;
};

/// Falling after a dash that ended in the air. No jump or dash is left.
class HeroAnimatorDashFallState final : public HeroDashFallState {
public:
    void InitState(IComponentManager& componentManager) override;
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override;
    void OnInputMoveLeft() override;
    void OnInputMoveRight() override;
    void OnInputJump() override {}
    void OnInputAttack() override;
    void OnInputStopMove() override {}
    void OnHitClimbBlock() override;
    void ForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) override;

private:
    HeroFall fall;
};

/// Falling after an attack or skill that ended in the air: no second air attack, and no ledge grab, until it lands.
class HeroAnimatorAirAttackFallState final : public AirAttackFallState {
public:
    void InitState(IComponentManager& componentManager) override;
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}
    void OnInputMoveLeft() override;
    void OnInputMoveRight() override;
    void OnInputJump() override {}
    void OnInputAttack() override {}
    void OnInputStopMove() override {}
    void ForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) override;

private:
    HeroFall fall;
};

}  // namespace XLQ::Combat
