#pragma once

#include "combat/states/GroundStates.h"

namespace XLQ::Enemies {

/// The ghost skull's "Chase": it keeps its height and flies level toward the target at chasing speed, and shoots once
/// the target is in reach; back to "Idle", hovering, when the target is out of sight or a wall is in the way.
class GhostSkullChaseState final : public Combat::ChaseState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}

protected:
    virtual void ChangeToIdleState();
};

}  // namespace XLQ::Enemies
