/*
 * Reads a weapon type's authored pictures, skill texts and weapons, and finds one of those weapons
 * by its id.
 */
#include "data/weapons/WeaponTypeConfig.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/Fields.h"

void WeaponTypeConfig::Describe(Engine::Fields& fields) {
    fields.Required("weaponType", weaponType);
    fields("weaponImageIcon", weaponImageIcon)("weaponImage", weaponImage)("iconWeapon", iconWeapon);
    fields("weaponSkillIcon", weaponSkillIcon)("skillName", skillName)("skillDesc", skillDesc);
    fields("weaponConfigs", weaponConfigs);
}

const WeaponConfig& WeaponTypeConfig::GetWeaponConfigById(int weaponId) const {
    // Ids need to be unique within the type, since the first match wins. The result points into
    // weaponConfigs.
    const auto found = std::ranges::find(weaponConfigs, weaponId, &WeaponConfig::WeaponId);
    if (found == weaponConfigs.end()) throw std::out_of_range("There is no weapon with id " + std::to_string(weaponId));
    return *found;
}
