#pragma once

#include "data/weapons/WeaponConfig.h"

/// A type of weapon: its pictures, its skill and the weapons that belong to it.
class WeaponTypeConfig {
public:
    void Describe(Engine::Fields& fields);

    ::WeaponType WeaponType() const { return weaponType; }
    Engine::Sprite WeaponImageIcon() const { return weaponImageIcon; }
    Engine::Sprite WeaponImage() const { return weaponImage; }
    /// The small icon for buttons.
    Engine::Sprite IconWeapon() const { return iconWeapon; }
    Engine::Sprite WeaponSkillIcon() const { return weaponSkillIcon; }
    const std::string& SkillName() const { return skillName; }
    const std::string& SkillDesc() const { return skillDesc; }

    const std::vector<WeaponConfig>& WeaponConfigs() const { return weaponConfigs; }
    /// Throws `std::out_of_range` when there is none.
    const WeaponConfig& GetWeaponConfigById(int weaponId) const;

private:
    ::WeaponType weaponType = ::WeaponType::Sword;
    Engine::Sprite weaponImageIcon;
    Engine::Sprite weaponImage;
    Engine::Sprite iconWeapon;
    Engine::Sprite weaponSkillIcon;
    std::string skillName;
    std::string skillDesc;
    std::vector<WeaponConfig> weaponConfigs;
};
