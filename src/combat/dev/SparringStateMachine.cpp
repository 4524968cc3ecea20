#include "combat/dev/SparringStateMachine.h"

#include "combat/dev/SparringStates.h"
#include "combat/states/LifeStates.h"
#include "engine/content/Fields.h"
#include "engine/time/Time.h"

namespace XLQ::Combat::Dev {

void SparringStateMachine::Describe(Engine::Fields& fields) {
    fields("restTime", restTime)("walkTime", walkTime)("beat", beat);
}

void SparringStateMachine::InitStates() {
    idleState = CreateState<SparringIdleState>(restTime);
    DefineStates(idle, idleState);
    DefineStates(move, CreateState<SparringPatrolState>(walkTime, beat));
    DefineStates(chase, CreateState<SparringChaseState>());
    DefineStates(die, CreateState<DieState>());
}

void SparringStateMachine::OnSpawn() {
    // As an enemy does: current at once, entered a frame later, once the whole unit is ready.
    SetCurrentState(idleState);
    CancelCalls(enterStateOnSpawn);
    CallLater(enterStateOnSpawn, Engine::Time::Delta(), [this] { EnterStateOnSpawn(); });
}

}  // namespace XLQ::Combat::Dev
