/*
 * Builds the skull's state table: the base set-up runs first, then hover, patrol, death and chase
 * are registered, with the hover state also kept in idleState.
 */
#include "enemies/flying/GhostSkullStateMachine.h"

#include "combat/states/LifeStates.h"
#include "enemies/flying/GhostSkullStates.h"
#include "enemies/flying/MosquitoStates.h"

namespace XLQ::Enemies {

void GhostSkullStateMachine::InitStates() {
    EnemyStateMachine::InitStates();
    idleState = CreateState<MosquitoIdleState>();
    DefineStates(idle, idleState);
    DefineStates(move, CreateState<MosquitoMoveState>());
    DefineStates(die, CreateState<Combat::DieState>());
    DefineStates(chase, CreateState<GhostSkullChaseState>());
}

}  // namespace XLQ::Enemies
