/*
 * Registers the flyer's hover, patrol, death and chase states under the machine's keys, and keeps
 * the hover state in idleState too.
 */
#include "enemies/flying/MosquitoStateMachine.h"

#include "combat/states/LifeStates.h"
#include "enemies/flying/MosquitoStates.h"

namespace XLQ::Enemies {

void MosquitoStateMachine::InitStates() {
    idleState = CreateState<MosquitoIdleState>();
    DefineStates(idle, idleState);
    DefineStates(move, CreateState<MosquitoMoveState>());
    DefineStates(die, CreateState<Combat::DieState>());
    DefineStates(chase, CreateState<MosquitoChaseState>());
}

}  // namespace XLQ::Enemies
