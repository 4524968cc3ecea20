/*
 * Registers the four basic states under their names; idleState also keeps the idle object in a
 * member of its own.
 */
#include "enemies/ground/SamuraiStateMachine.h"

#include "combat/states/LifeStates.h"
#include "enemies/ground/EnemyGroundStates.h"

namespace XLQ::Enemies {

void SamuraiStateMachine::InitStates() {
    idleState = CreateState<EnemyIdleState>();
    DefineStates(idle, idleState);
    DefineStates(move, CreateState<EnemyMoveState>());
    DefineStates(die, CreateState<Combat::DieState>());
    DefineStates(chase, CreateState<EnemyChaseState>());
}

}  // namespace XLQ::Enemies
