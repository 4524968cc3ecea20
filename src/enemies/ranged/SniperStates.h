#pragma once

#include "combat/states/GroundStates.h"
#include "enemies/unit/EnemyStateMachine.h"

namespace XLQ::Enemies {

/// The wall archer's "Idle": it stands at its post, and takes up its watch the moment it sees a foe.
class SniperIdleState final : public Combat::IdleState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}
};

/// The wall archer's machine: "Idle", "Die" and its watch-and-shoot, "Attack". It never moves.
class SniperStateMachine final : public EnemyStateMachine {
public:
    void InitStates() override;
};

}  // namespace XLQ::Enemies
