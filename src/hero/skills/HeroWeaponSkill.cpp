/*
 * Binds a skill to one weapon type. Carrying the weapon claims the skill button and shows that
 * type's icon, a stat update scales the damage, and a hit hands that damage to the target.
 * Subclasses supply the weapon type and the factor.
 */
#include "hero/skills/HeroWeaponSkill.h"

#include "combat/IImpactableObject.h"
#include "combat/hits/SkillImpacter.h"
#include "combat/input/InputManager.h"
#include "combat/movement/IMovement.h"
#include "combat/stats/Damage.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameLayer.h"
#include "data/weapons/WeaponCollection.h"
#include "engine/content/Fields.h"
#include "stage/hud/ControlButton.h"

using namespace Engine;

namespace XLQ::Combat {

void HeroWeaponSkill::Describe(Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("skillImpacter", skillImpacter);
}

void HeroWeaponSkill::OnStart() {
    CharacterSkill::OnStart();
    // The hit box is optional. When there is one, it gets this skill as its owner at start.
    if (skillImpacter) skillImpacter->Init(Ref<ISkill>(this));
}

void HeroWeaponSkill::OnReady() {
    CharacterSkill::OnReady();
    OnCarryWeapon();
}

void HeroWeaponSkill::OnCarryWeapon() {
    skillControlBtn = inputManager ? inputManager->SkillControlBtn() : nullptr;
    if (skillControlBtn)
        skillControlBtn->SetIcon(
            ConfigAssetRegistry::WeaponCollection()->GetWeaponTypeConfig(Weapon()).WeaponSkillIcon());
    CharacterSkill::OnCarryWeapon();
}

void HeroWeaponSkill::ImpactOnTarget(IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

void HeroWeaponSkill::OnTeamSet(bool isAlly) {
    if (skillImpacter) GameLayer::SetAttackerLayerIdBaseOnTeam(skillImpacter->Owner(), isAlly);
}

void HeroWeaponSkill::UpdateSkillStat() {
    CharacterSkill::UpdateSkillStat();
    // Scales in place, so the base call has to run first: a value of 20 with a factor of 5 becomes
    // 100, and scaling again without the base call would give 500.
    SkillDamage().value *= DamageFactor();
}

bool HeroWeaponSkill::OnGround() const {
    return !movement->IsInTheAir();
}

}  // namespace XLQ::Combat
