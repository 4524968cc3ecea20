/*
 * Reads one weapon's authored fields, picks its picture for a star and works out its stats.
 * Attack, critical rate and critical damage share one formula and one multiplier, and differ only
 * in their start and raise values.
 */
#include "data/weapons/WeaponConfig.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "data/stats/PropertyStatUtils.h"
#include "engine/content/Fields.h"

namespace {

// Clamps the star to the list: with 3 pictures, star -1 gives index 0 and star 4 gives index 2. On
// an empty list size() - 1 wraps to the largest size_t, so the index is the star itself and at()
// throws.
Engine::Sprite PictureAtStar(const std::vector<Engine::Sprite>& pictures, int star) {
    return pictures.at(std::min<std::size_t>(std::max(star, 0), pictures.size() - 1));
}

}  // namespace

void WeaponConfig::Describe(Engine::Fields& fields) {
    fields.Required("weaponType", weaponType)("weaponId", weaponId)("weaponName", weaponName)("weaponDesc", weaponDesc);
    fields("isUnlockByDefault", isUnlockByDefault)("unlockPrice", unlockPrice);
    fields("startAttackProp", startAttackProp)("raiseAttackPropBase", raiseAttackPropBase);
    fields("startCritRateProp", startCritRateProp)("raiseCritRatePropBase", raiseCritRatePropBase);
    fields("startCritDmgProp", startCritDmgProp)("raiseCritDmgProp", raiseCritDmgProp);
    fields("statMultiplier", statMultiplier);
    fields("texture", texture)("avatarListByStar", avatarListByStar)("bigImageListByStar", bigImageListByStar);
}

Engine::Sprite WeaponConfig::GetAvatarByStar(int star) const {
    return PictureAtStar(avatarListByStar, star);
}

Engine::Sprite WeaponConfig::GetBigImageByStar(int star) const {
    return PictureAtStar(bigImageListByStar, star);
}

float WeaponConfig::GetPropertyStatByLevel(BaseStatProperty prop, int propLevel, int propStar) const {
    // Holds what the properties have in common, so each case below supplies only its own pair of
    // numbers.
    const auto curve = [&](float start, float raise) {
        return XLQ::Utilities::PropertyStatUtils::CalculatePropertyStatWeapon(start, raise, statMultiplier, propLevel,
                                                                              propStar);
    };
    switch (prop) {
        case BaseStatProperty::Attack:
            return curve(startAttackProp, raiseAttackPropBase);
        case BaseStatProperty::CritRate:
            return curve(startCritRateProp, raiseCritRatePropBase);
        case BaseStatProperty::CritDamage:
            return curve(startCritDmgProp, raiseCritDmgProp);
        default:
            throw std::logic_error(fmt::format("Missing Property {}", Engine::NameOf(prop)));
    }
}

XLQ::Combat::Stats WeaponConfig::GetWeaponStatByLevel(int star, int level) const {
    // The star comes first in this method but last in GetPropertyStatByLevel. Both are ints, so
    // the compiler would not notice a swap.
    return {
        .atk = GetPropertyStatByLevel(BaseStatProperty::Attack, level, star),
        .critChance = GetPropertyStatByLevel(BaseStatProperty::CritRate, level, star),
        .critDamage = GetPropertyStatByLevel(BaseStatProperty::CritDamage, level, star),
    };
}
