/*
 * Drives a walking enemy between standing, patrolling and chasing. Standing times out into patrol,
 * patrol ends in standing or a chase, and a chase that fails falls back to standing. Walls and
 * holes are checked in all three states, so a chase isn't started from idle where it would be
 * given up at once.
 */
#include "enemies/ground/EnemyGroundStates.h"

#include "combat/IComponentManager.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/movement/IAnimation.h"
#include "combat/skills/ISkillManager.h"
#include "combat/states/StateMachine.h"
#include "enemies/unit/SeenTarget.h"
#include "engine/platform/Random.h"

namespace XLQ::Enemies {
namespace {

constexpr float MIN_TIME_STATE = 2, MAX_TIME_STATE = 3;

}  // namespace

void EnemyIdleState::EnterState() {
    timeState = 0;
    maxTimeState = Engine::Random::Range(MIN_TIME_STATE, MAX_TIME_STATE);
    IdleState::EnterState();
}

void EnemyIdleState::UpdateState(float dt) {
    if (const auto target = SeenTarget(*skillManager)) {
        movement->FaceToTarget(&target->Transform());
        if (!skillManager->IsAvailableToCast()) return;
        // Only horizontal reach decides whether to chase. A target straight overhead, within
        // horizontal but not vertical reach, gets neither a chase nor a strike, and the enemy just
        // keeps facing it.
        if (!skillManager->IsTargetInHorizontalAttackRange() && !movement->IsStandByHole() && !movement->IsHitWall()) {
            movement->FaceToTarget(&target->Transform());
            PlayLooping("Walk");
            ChangeTo(Combat::StateMachine::chase);
            movement->MoveForward();
        } else if (skillManager->IsTargetInAttackRange()) {
            skillManager->CastSelectedSkill();
        }
        return;
    }
    // The timer runs only without a seen target, because the branch above returns first.
    timeState += dt;
    if (timeState > maxTimeState) {
        PlayLooping("Walk");
        ChangeTo(Combat::StateMachine::move);
        // With the way ahead blocked, the enemy turns round before patrolling: direction 1 becomes
        // -1.
        if (!movement->IsHitWall() && !movement->IsStandByHole())
            movement->MoveForward();
        else
            movement->SetDirection(-movement->Direction(), true);
    } else if (anim->AnimTime("Hit") > anim->AnimTimeLength("Hit") - 0.1f) {
        // Reached in the last 0.1 s of "Hit": a 0.5 s clip gives way to "Idle" after 0.4 s.
        PlayLooping("Idle");
    }
}

void EnemyMoveState::EnterState() {
    timeState = 0;
    maxTimeState = Engine::Random::Range(MIN_TIME_STATE, MAX_TIME_STATE);
    movement->ChangeSpeed(Combat::CharacterMovement::speedWalk);
}

void EnemyMoveState::UpdateState(float dt) {
    timeState += dt;
    // This check comes before the search for a target, so at a wall or hole the enemy stops and
    // leaves the next decision to idle.
    if (timeState > maxTimeState || movement->IsHitWall() || movement->IsStandByHole()) {
        movement->Stop();
        ChangeTo(Combat::StateMachine::idle);
        return;
    }
    if (const auto target = SeenTarget(*skillManager)) {
        movement->FaceToTarget(&target->Transform());
        PlayLooping("Walk");
        ChangeTo(Combat::StateMachine::chase);
        movement->MoveForward();
    }
}

void EnemyChaseState::EnterState() {
    skillManager->SelectSkillToCast();
    movement->ChangeSpeed(Combat::CharacterMovement::speedChase);
}

void EnemyChaseState::UpdateState(float) {
    const auto target = SeenTarget(*skillManager);
    // The last condition ends a chase that walking can't finish: the target is near enough
    // sideways but too high or too low. Idle uses the same horizontal test, which keeps the enemy
    // from switching back and forth between the two states.
    if (!target || movement->IsStandByHole() || movement->IsHitWall() ||
        (skillManager->IsTargetInHorizontalAttackRange() && !skillManager->IsTargetInVerticleAttackRange())) {
        ChangeToIdleState();
        return;
    }
    movement->FaceToTarget(&target->Transform());
    movement->MoveForward();
    if (skillManager->IsTargetInAttackRange()) skillManager->CastSelectedSkill();
}

void EnemyChaseState::ChangeToIdleState() {
    PlayOnce("Idle");
    ChangeTo(Combat::StateMachine::idle);
    movement->Stop();
}

}  // namespace XLQ::Enemies
