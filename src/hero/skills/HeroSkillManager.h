#pragma once

#include <vector>

#include "combat/skills/CharacterSkillManager.h"
#include "data/stats/HeroAttributeSet.h"

namespace XLQ::Combat {

/// A hero's attacks and skills. The template carries two weapon groups, each a combo and a weapon skill: group 1
/// serves the sword and the claw, group 2 the spear and the twin swords. The group of the weapon in hand is the one
/// on the state machine; a switch replaces it there. The darts skill serves every weapon.
///
/// For the computer-driven hero it keeps the target (the nearest opponent, looked for again on every tick after the
/// first 3 s) and says when the partner weapon (sword and spear, claw and twin swords) has a skill ready that the
/// weapon in hand has not. In an arena match no weapon skill is ready in the first 6 s.
class HeroSkillManager final : public CharacterSkillManager {
public:
    /// The unit's fields, and `comboAttacks1`, `listSkill1`, `comboAttacks2`, `listSkill2`.
    void Describe(Engine::Fields& fields) override;

    void OnAwake(CharacterComponenManager& hub) override;
    void OnStart() override;
    void UpdateComponent(float dt) override;
    /// The active group's attacks and skills, and the darts.
    void OnReady() override;
    /// Both groups and the darts.
    void OnTeamSet(bool isAlly) override;
    bool IsAvailableToAutoSwitchWeapon() override;

    /// Puts the selected weapon's group on the state machine. Throws for a type beyond the four.
    void UpdateGroupWeaponSkills(const EquipedWeaponStruct& selectedWeaponParams);
    const EquipedWeaponStruct& CurrentWeaponParams() const { return currentWeaponParams; }

protected:
    void AwakeBaseAttacks() override;
    void AwakeSkills() override;
    /// The target is in sight whenever there is one; no ray.
    void CheckOpponentInTheSight() override;

private:
    static bool AnyReady(const std::vector<Engine::Ref<CharacterSkill>>& skills);
    bool Carries(WeaponType type) const;

    EquipedWeaponStruct currentWeaponParams;
    std::vector<WeaponType> equipedWeapons;
    std::vector<Engine::Ref<CharacterSkill>> comboAttacks1, listSkill1, comboAttacks2, listSkill2;
    bool hasGroup = false;
};

}  // namespace XLQ::Combat
