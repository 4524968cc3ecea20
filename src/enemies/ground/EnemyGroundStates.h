#pragma once

#include "combat/states/GroundStates.h"

namespace XLQ::Enemies {

/// "Idle" of a walking enemy: it stands for 2 to 3 s, drawn afresh each time, then patrols. When it sees its target
/// it faces it instead, and the moment it may cast, it chases a target out of reach or strikes one in reach. It will
/// not chase over a wall or an edge. A hit plays "Hit", after which "Idle" comes back.
class EnemyIdleState final : public Combat::IdleState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}

private:
    float timeState = 0;     ///< Seconds in this visit, not counting those spent facing the target.
    float maxTimeState = 3;  ///< Seconds before it patrols.
};

/// "Move": patrols ahead at walking speed for 2 to 3 s, until a wall or an edge, or until it sees its target, which
/// it then chases. Hits do not stop it.
class EnemyMoveState final : public Combat::MoveState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}

private:
    float timeState = 0;
    float maxTimeState = 3;
};

/// "Chase": runs at the target at chasing speed and strikes once it is in reach. It gives up, back to "Idle", when
/// the target is out of sight, at a wall or an edge, or straight above or below it out of reach.
class EnemyChaseState : public Combat::ChaseState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}

protected:
    virtual void ChangeToIdleState();
};

}  // namespace XLQ::Enemies
