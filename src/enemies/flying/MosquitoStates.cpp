/*
 * Drives a flyer between hovering, patrolling and chasing. Hovering times out into patrol,
 * reaching a patrol point leads back to hovering, and a seen target leads to chase from either
 * one. The states share the unit's movement and skill manager, and SeenTarget decides in all three
 * whether there is a target to react to.
 */
#include "enemies/flying/MosquitoStates.h"

#include <glm/geometric.hpp>

#include "combat/IComponentManager.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/movement/IAnimation.h"
#include "combat/skills/ISkillManager.h"
#include "combat/states/StateMachine.h"
#include "enemies/unit/SeenTarget.h"
#include "engine/platform/Random.h"
#include "engine/scene/Transform.h"

namespace XLQ::Enemies {

void MosquitoIdleState::EnterState() {
    timeState = 0;
    maxTimeState = Engine::Random::Range(2.0f, 3.0f);
    IdleState::EnterState();
}

void MosquitoIdleState::UpdateState(float dt) {
    if (const auto target = SeenTarget(*skillManager)) {
        movement->FaceToTarget(&target->Transform());
        // While it can't cast, the flyer only turns to its target. This branch returns before the
        // hover timer, so time with a target in sight doesn't count toward the next patrol.
        if (!skillManager->IsAvailableToCast()) return;
        if (!skillManager->IsTargetInAttackRange()) {
            movement->FaceToTarget(&target->Transform());
            PlayLooping("Move");
            ChangeTo(Combat::StateMachine::chase);
            movement->MoveForward();
        } else {
            skillManager->CastSelectedSkill();
        }
        return;
    }
    timeState += dt;
    if (timeState > maxTimeState) {
        PlayLooping("Move");
        ChangeTo(Combat::StateMachine::move);
    }
}

void MosquitoMoveState::InitState(Combat::IComponentManager& unit) {
    MoveState::InitState(unit);
    unit.AddOnReadyListener({this, &MosquitoMoveState::OnUnitReady});
}

void MosquitoMoveState::OnUnitReady() {
    // Picks a destination before the first patrol, since EnterState already needs currentDest to
    // choose a facing.
    currentDest = movement->GetDestinationMove();
}

void MosquitoMoveState::EnterState() {
    movement->ChangeSpeed(Combat::CharacterMovement::speedWalk);
    // A point directly above or below counts as being to the right.
    movement->SetDirection(currentDest.x >= componentManager->Transform().Position().x ? 1 : -1, false);
}

void MosquitoMoveState::UpdateState(float) {
    const Engine::Vec2 offset = currentDest - componentManager->Transform().Position();
    // Comparing squares saves a square root. The limit of 0.06 is a distance of about 0.245 units,
    // so an offset of (0.2, 0.1), squared 0.05, has arrived.
    if (glm::dot(offset, offset) < REACHED_SQUARED) {
        movement->MoveWithSpeed(0, 0);
        ChangeTo(Combat::StateMachine::idle);
        // The round advances only on arrival. A patrol broken off by a chase keeps currentDest and
        // later resumes toward the same point.
        currentDest = movement->GetDestinationMove();
        return;
    }
    if (const auto target = SeenTarget(*skillManager)) {
        movement->FaceToTarget(&target->Transform());
        PlayLooping("Move");
        ChangeTo(Combat::StateMachine::chase);
        movement->MoveForward();
        return;
    }
    // The velocity is set again on each update, which corrects the course if the flyer has been
    // pushed aside.
    movement->MoveToward(currentDest);
}

void MosquitoChaseState::EnterState() {
    skillManager->SelectSkillToCast();
    movement->ChangeSpeed(Combat::CharacterMovement::speedChase);
}

void MosquitoChaseState::UpdateState(float) {
    const auto target = SeenTarget(*skillManager);
    if (!target) {
        ChangeToIdleState();
        return;
    }
    movement->FaceToTarget(&target->Transform());
    movement->MoveToward(target->CenterPosition());
    if (skillManager->IsTargetInAttackRange()) skillManager->CastSelectedSkill();
}

void MosquitoChaseState::ChangeToIdleState() {
    PlayOnce("Idle");
    ChangeTo(Combat::StateMachine::idle);
    movement->MoveWithSpeed(0, 0);
}

}  // namespace XLQ::Enemies
