/*
 * Spawning sets the idle state at once but puts off entering it by one frame's time.
 */
#include "enemies/unit/EnemyStateMachine.h"

#include "combat/movement/IAnimation.h"
#include "combat/states/GroundStates.h"
#include "engine/time/Time.h"

namespace XLQ::Enemies {

void EnemyStateMachine::OnSpawn() {
    SetCurrentState(idleState);
    // Drops a call still pending from an earlier spawn, so that the state is not entered twice.
    CancelCalls(enterStateOnSpawn);
    CallLater(enterStateOnSpawn, Engine::Time::Delta(), [this] { EnterStateOnSpawn(); });
}

void EnemyStateMachine::DisableOnDead() {
    anim->SetToSetupPose();
    StateMachine::DisableOnDead();
}

}  // namespace XLQ::Enemies
