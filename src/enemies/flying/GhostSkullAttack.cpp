/*
 * Aims and fires the skull's fireballs, singly or as a volley. EnterState halts the skull and
 * picks a first hitPoint, UpdateState keeps it facing the target, and OnTriggerMainEvent refreshes
 * the aim and launches. The volley changes only the slot actions, the damage and the aim used
 * without a target.
 */
#include "enemies/flying/GhostSkullAttack.h"

#include "combat/IComponentManager.h"
#include "combat/IImpactableObject.h"
#include "combat/movement/IMovement.h"
#include "combat/skills/ISkillManager.h"
#include "enemies/unit/ShotLauncher.h"
#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"

namespace XLQ::Enemies {

void GhostSkullAttack1::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("projectileItem", projectileItem)("projectileSpeed", projectileSpeed)(
        "projectileTimeLife", projectileTimeLife)("startPoint", startPoint);
}

void GhostSkullAttack1::EnterState() {
    CharacterSkill::EnterState();
    movement->MoveWithSpeed(0, 0);
    const auto target = skillManager->CurrentTarget();
    hitPoint = target ? target->CenterPosition() : AimWithoutTarget();
}

Engine::Vec2 GhostSkullAttack1::AimWithoutTarget() {
    return movement->GetDestinationMove();
}

void GhostSkullAttack1::UpdateState(float dt) {
    CharacterSkill::UpdateState(dt);
    if (const auto target = skillManager->CurrentTarget()) movement->FaceToTarget(&target->Transform());
}

void GhostSkullAttack1::OnTriggerMainEvent() {
    // If the target is gone by now, the shot goes to the last stored hitPoint, which came from
    // EnterState or from an earlier shot of the volley.
    if (const auto target = skillManager->CurrentTarget()) hitPoint = target->CenterPosition();
    LaunchProjectTile(hitPoint - startPoint->Position());
}

void GhostSkullAttack1::LaunchProjectTile(Engine::Vec2 direction) {
    TakeShot(projectileItem, *this).Launch(startPoint->Position(), direction, projectileSpeed, projectileTimeLife);
}

void GhostSkullAttack1::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

void GhostSkullAttack2::SetUpSkillActions() {
    // Binding the same handler to every slot makes the slot count the shot count: three slots give
    // three fireballs, aimed one by one.
    for (int slot = 0; slot < int(skillActions.size()); ++slot)
        SetFrameAction(slot, {this, &GhostSkullAttack2::OnTriggerMainEvent});
}

void GhostSkullAttack2::UpdateSkillStat() {
    CharacterSkill::UpdateSkillStat();
    // Halves what the base update leaves, so 40 becomes 20.
    damage.value *= 0.5f;
}

Engine::Vec2 GhostSkullAttack2::AimWithoutTarget() {
    return movement->PositionOnGround();
}

}  // namespace XLQ::Enemies
