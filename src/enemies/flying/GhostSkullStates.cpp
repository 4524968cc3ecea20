/*
 * Chases the target horizontally. Entering picks the skill and the speed; each update then checks
 * sight and walls before it turns, moves and tries to cast.
 */
#include "enemies/flying/GhostSkullStates.h"

#include "combat/IComponentManager.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/skills/ISkillManager.h"
#include "combat/states/StateMachine.h"
#include "enemies/unit/SeenTarget.h"
#include "engine/scene/Transform.h"

namespace XLQ::Enemies {

void GhostSkullChaseState::EnterState() {
    skillManager->SelectSkillToCast();
    movement->ChangeSpeed(Combat::CharacterMovement::speedChase);
}

void GhostSkullChaseState::UpdateState(float) {
    const auto target = SeenTarget(*skillManager);
    if (!target || movement->IsHitWall()) {
        ChangeToIdleState();
        return;
    }
    movement->FaceToTarget(&target->Transform());
    // Taking the skull's own height removes the vertical part: from (2, 5) with the target's
    // centre at (8, 1), it heads for (8, 5).
    movement->MoveToward({target->CenterPosition().x, componentManager->Transform().Position().y});
    if (skillManager->IsTargetInAttackRange()) skillManager->CastSelectedSkill();
}

void GhostSkullChaseState::ChangeToIdleState() {
    PlayOnce("Idle");
    ChangeTo(Combat::StateMachine::idle);
    movement->Stop();
}

}  // namespace XLQ::Enemies
