/*
 * Three states that pass control round by themselves: rest leads to a walk or a chase, a walk ends
 * in rest or a chase, and a chase falls back to rest once the target is gone. Each reads the
 * target from the skill manager on its updates, and entering a state resets its timer or flag,
 * since the state objects are reused.
 */
#include "combat/dev/SparringStates.h"

#include <cmath>

#include "combat/IComponentManager.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/movement/IAnimation.h"
#include "combat/skills/ISkillManager.h"
#include "combat/states/StateMachine.h"
#include "engine/scene/Transform.h"

namespace XLQ::Combat::Dev {

void SparringIdleState::EnterState() {
    IdleState::EnterState();
    movement->Stop();
    rested = 0;
}

void SparringIdleState::UpdateState(float dt) {
    rested += dt;
    if (rested < restTime) return;
    if (skillManager->CurrentTarget()) {
        ChangeTo(StateMachine::chase);
    } else {
        ChangeTo(StateMachine::move);
    }
}

void SparringPatrolState::InitState(IComponentManager& unit) {
    MoveState::InitState(unit);
    // Taken once at initialisation, so later walks are measured from the same place and do not
    // drift.
    post = unit.Transform().Position();
}

void SparringPatrolState::EnterState() {
    walked = 0;
    PlayLooping("Move");
    movement->ChangeSpeed(CharacterMovement::speedWalk);
    // Back toward the post when the last walk ended far from it.
    const float offset = componentManager->Transform().Position().x - post.x;
    // With a beat of 3, a unit 2 units right of its post exceeds 1.5 and walks left; at 1 unit it
    // keeps its present direction.
    const int direction = std::abs(offset) > beat / 2 ? (offset > 0 ? -1 : 1) : movement->Direction();
    FaceAndWalk(direction);
}

void SparringPatrolState::UpdateState(float dt) {
    walked += dt;
    if (skillManager->CurrentTarget()) {
        ChangeTo(StateMachine::chase);
        // Without this return a walk that also ran out now would ask for idle right after the
        // chase.
        return;
    }
    const float offset = componentManager->Transform().Position().x - post.x;
    // The product is positive only while heading away from the post. At 3.2 units right, walking
    // right gives 3.2 > 3 and turns the unit; walking left gives -3.2, so it does not turn again
    // each frame on the way back.
    if (movement->IsHitWall() || offset * float(movement->Direction()) > beat) FaceAndWalk(-movement->Direction());
    if (walked >= walkTime) ChangeTo(StateMachine::idle);
}

void SparringPatrolState::ExitState() {
    movement->Stop();
}

void SparringChaseState::EnterState() {
    waiting = false;
    movement->ChangeSpeed(CharacterMovement::speedChase);
    PlayLooping("Chase");
}

void SparringChaseState::UpdateState(float) {
    const auto target = skillManager->CurrentTarget();
    if (!target) {
        ChangeTo(StateMachine::idle);
        return;
    }
    movement->FaceToTarget(&target->Transform());
    if (!skillManager->IsTargetInAttackRange()) {
        // Restarts the run clip only after a wait, not on every update.
        if (waiting) PlayLooping("Chase");
        waiting = false;
        movement->SetDirection(movement->Direction(), true);
        return;
    }
    movement->Stop();
    if (skillManager->IsAvailableToCast()) {
        skillManager->CastSelectedSkill();
    } else if (!waiting) {
        waiting = true;
        PlayLooping("Idle");
    }
}

void SparringChaseState::ExitState() {
    movement->Stop();
    movement->ChangeSpeed(CharacterMovement::speedWalk);
}

}  // namespace XLQ::Combat::Dev
