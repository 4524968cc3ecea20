/*
 * Times an enemy's choice of skill and finds its target. The tick runs the base update, then
 * counts `elapsed` down and selects a skill when none is selected; the same counter also holds
 * back the cast.
 */
#include "enemies/unit/EnemySkillManager.h"

#include "combat/IComponentManager.h"
#include "combat/IImpactableObject.h"
#include "combat/skills/CharacterSkill.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"
#include "stage/DefinedImpactableObject.h"
#include "stage/GameplayManager.h"

namespace XLQ::Enemies {

void EnemySkillManager::OnStart() {
    CharacterSkillManager::OnStart();
    if (Gameplay::GameplayManager::GameMode() == GameMode::Tower) sightRadius = TOWER_SIGHT_RADIUS;
}

void EnemySkillManager::UpdateComponent(float dt) {
    CharacterSkillManager::UpdateComponent(dt);
    // With no delay set, nothing is selected here and `IsAvailableToCast` asks the skill alone.
    if (delaySelectSkill <= 0) return;
    elapsed -= dt;
    if (elapsed < 0 && !selectedSkill) {
        // The wait is refilled at the choice, so it lies between choosing and casting: with a
        // delay of 2, the skill may be cast about 2 seconds after it was selected.
        elapsed = delaySelectSkill;
        SelectSkillToCast();
    }
}

bool EnemySkillManager::IsAvailableToCast() {
    if (delaySelectSkill > 0 && elapsed > 0) return false;
    return selectedSkill && selectedSkill->IsAvailable();
}

void EnemySkillManager::CheckOpponentInTheSight() {
    currentTarget = nullptr;
    if (const auto seen =
            Engine::Physics::OverlapCircle(rayPointOpponentCheck->Position(), sightRadius, whatIsOpponent))
        if (const auto struck = Gameplay::DefinedImpactableObject::GetImpactableObject(*seen))
            if (Combat::IComponentManager* unit = struck->Components()) currentTarget = unit;
    // Something on the opponents' layer that is no unit is not a target, and not seen either.
    isOpponentInTheSight = bool(currentTarget);
}

}  // namespace XLQ::Enemies
