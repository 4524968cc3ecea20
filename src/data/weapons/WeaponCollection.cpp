/*
 * Finds weapon types and weapons in the authored catalogue and makes fresh progress records from
 * them. A lookup searches the types first and then, where an id is given, that type's own list.
 * Configs come back as references into the catalogue's vectors, so they hold only while those
 * vectors stay unchanged.
 */
#include "data/weapons/WeaponCollection.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "data/weapons/Weapon.h"
#include "engine/content/Fields.h"

using XLQ::Data::Character::Weapon;

void WeaponCollection::Describe(Engine::Fields& fields) {
    fields("listWeaponTypeConfigs", listWeaponTypeConfigs);
}

const WeaponTypeConfig& WeaponCollection::GetWeaponTypeConfig(WeaponType weaponType) const {
    // A linear search in authored order: if two entries share a type, the first wins.
    const auto found = std::ranges::find(listWeaponTypeConfigs, weaponType, &WeaponTypeConfig::WeaponType);
    if (found == listWeaponTypeConfigs.end())
        throw std::out_of_range(fmt::format("There is no weapon with type {}", Engine::NameOf(weaponType)));
    return *found;
}

const WeaponConfig& WeaponCollection::GetWeaponConfig(WeaponType weaponType, int weaponId) const {
    return GetWeaponTypeConfig(weaponType).GetWeaponConfigById(weaponId);
}

Engine::Sprite WeaponCollection::GetWeaponTypeIcon(WeaponType weaponType) const {
    return GetWeaponTypeConfig(weaponType).IconWeapon();
}

Engine::Sprite WeaponCollection::GetWeaponTypeImage(WeaponType weaponType) const {
    return GetWeaponTypeConfig(weaponType).WeaponImageIcon();
}

Weapon WeaponCollection::CreateWeaponFromConfig(const WeaponConfig& weaponConfig) {
    Weapon weapon;
    weapon.SetWeaponId(weaponConfig.WeaponId());
    return weapon;
}

Weapon WeaponCollection::GetDefaultWeapon(WeaponType weaponType) const {
    // The type must have a weapon with id 0, or this lookup throws.
    Weapon weapon = CreateWeaponFromConfig(GetWeaponConfig(weaponType, 0));
    weapon.SetIsAvailable(true);
    return weapon;
}
