#pragma once

#include "combat/states/GroundStates.h"
#include "enemies/unit/EnemyMovement.h"
#include "enemies/unit/EnemyStateMachine.h"

namespace XLQ::Enemies {

/// The drowned king's machine: "Idle" (hovering), "Move" (its patrol flight), "Die", and the flyers' "Chase".
class Boss2StateMachine final : public EnemyStateMachine {
public:
    void InitStates() override;
};

/// The king hovers for 2 to 3 s. Seeing a living target, it faces it and, once it may cast, flies at it or casts
/// when it is in reach; seeing none, it sets off on patrol when the time is up, turning round first at a wall.
class Boss2IdleState final : public Combat::IdleState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}

private:
    float timeState = 0;
    float maxTimeState = 2;
};

/// The king flies forward for 2 to 3 s, or until a wall, and hovers again; a living target in sight sends it after it.
class Boss2MoveState final : public Combat::MoveState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}

private:
    float timeState = 0;
    float maxTimeState = 3;
};

/// How the king flies: straight at a point at its current speed, over holes as over ground.
class Boss2Movement final : public EnemyMovement {
public:
    void MoveToward(Engine::Vec2 position) override;

protected:
    void RayCastHoleCheck() override {}
};

}  // namespace XLQ::Enemies
