/*
 * Throws one pooled shot level along the thrower's facing when the main event fires. The shot is
 * taken for this skill, turned, and then launched with the configured speed and life;
 * ImpactOnTarget applies the damage.
 */
#include "enemies/ranged/ShugokiRangeAttack.h"

#include "combat/IComponentManager.h"
#include "combat/IImpactableObject.h"
#include "combat/movement/IMovement.h"
#include "enemies/unit/ShotLauncher.h"
#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"

namespace XLQ::Enemies {

void ShugokiRangeAttack::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("throwPoint", throwPoint)("projectileItem", projectileItem)("projectileSpeed", projectileSpeed)(
        "projectileTimeLife", projectileTimeLife);
}

void ShugokiRangeAttack::OnTriggerMainEvent() {
    LaunchProjectTile({float(movement->Direction()), 0});
}

void ShugokiRangeAttack::LaunchProjectTile(Engine::Vec2 direction) {
    auto& shot = TakeShot(projectileItem, *this);
    // Only the look of the shot follows the thrower's rotation; its path comes from the direction
    // given to Launch.
    shot.SetRotation(componentManager->Transform().LocalRotation());
    shot.Launch(throwPoint->Position(), direction, projectileSpeed, projectileTimeLife);
}

void ShugokiRangeAttack::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

}  // namespace XLQ::Enemies
