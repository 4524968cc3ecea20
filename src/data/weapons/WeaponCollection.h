#pragma once

#include <vector>

#include "data/weapons/WeaponTypeConfig.h"

namespace XLQ::Data::Character {
class Weapon;
}

/// The catalogue of weapons. Looking up a type or id that it lacks throws `std::out_of_range`.
class WeaponCollection {
public:
    void Describe(Engine::Fields& fields);

    const std::vector<WeaponTypeConfig>& ListWeaponTypeConfigs() const { return listWeaponTypeConfigs; }
    const WeaponTypeConfig& GetWeaponTypeConfig(WeaponType weaponType) const;
    const WeaponConfig& GetWeaponConfig(WeaponType weaponType, int weaponId) const;
    Engine::Sprite GetWeaponTypeIcon(WeaponType weaponType) const;
    Engine::Sprite GetWeaponTypeImage(WeaponType weaponType) const;

    /// A progress record for that weapon, still locked.
    static XLQ::Data::Character::Weapon CreateWeaponFromConfig(const WeaponConfig& weaponConfig);
    /// A progress record for the type's weapon 0, unlocked.
    XLQ::Data::Character::Weapon GetDefaultWeapon(WeaponType weaponType) const;

private:
    std::vector<WeaponTypeConfig> listWeaponTypeConfigs;
};
