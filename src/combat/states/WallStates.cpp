/*
 * Handles a win while on or leaping off a wall, and stores the waypoints of a ledge climb for a
 * subclass to use.
 */
#include "combat/states/WallStates.h"

#include "combat/IComponentManager.h"
#include "combat/movement/IMovement.h"
#include "engine/scene/Transform.h"

namespace XLQ::Combat {

void SlideWallState::OnVictory(int direction) {
    VictoryRule(direction, [this] {
        // Refused in this class, so a subclass must replace it or the win throws before the unit
        // moves.
        OnInputStopMove();
        movement->MoveDirection(-movement->Direction());
    });
}

void WallJumpState::OnVictory(int direction) {
    VictoryRule(direction, [this] {
        OnInputStopMove();
        movement->Stop();
    });
}

void ClimbState::InitState(IComponentManager& unit) {
    UnitState::InitState(unit);
    trans = unit.Transform();
}

void ClimbState::EnterState() {
    PlayLooping("Climb");
}

// The mid point keeps its last value, so only the start and end show whether a ledge is set.
void ClimbState::ExitState() {
    climbStartPoint = nullptr;
    climbEndPoint = nullptr;
}

// Set the points before changing to "Climb" from another state; re-entering from "Climb" itself
// would clear the start and end on exit.
void ClimbState::SetClimbPosition(Engine::Ref<Engine::Transform> start, Engine::Ref<Engine::Transform> mid,
                                  Engine::Ref<Engine::Transform> end) {
    climbStartPoint = start;
    climbMidPoint = mid;
    climbEndPoint = end;
}

}  // namespace XLQ::Combat
