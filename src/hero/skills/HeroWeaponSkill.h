#pragma once

#include "combat/skills/CharacterSkill.h"
#include "data/weapons/WeaponType.h"

namespace XLQ::Combat {

class SkillImpacter;

/// What the four weapon skills share: the skill button shows the icon and cooldown of the skill of the weapon in hand,
/// the damage is the unit's scaled by `DamageFactor`, and one hit box goes on the attacker layer of the team.
class HeroWeaponSkill : public CharacterSkill {
public:
    /// The skill's fields, and `skillImpacter`.
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;
    /// The damage anew, then the skill takes the button.
    void OnReady() override;
    /// Takes the command hub's skill button and shows this weapon's icon on it. The arena opponent has no button.
    void OnCarryWeapon() override;
    void ImpactOnTarget(IImpactableObject& target) override;
    void OnTeamSet(bool isAlly) override;

protected:
    virtual WeaponType Weapon() const = 0;
    virtual float DamageFactor() const = 0;
    void UpdateSkillStat() override;
    bool OnGround() const;

    Engine::Ref<SkillImpacter> skillImpacter;
};

}  // namespace XLQ::Combat
