/*
 * Checks a stored hero step by step and returns the first problem found, or an empty text. The
 * hero id is tested first because the hero's config is needed to judge the weapons; costume,
 * weapons, property levels and gear follow. The combined stats are computed last, when the earlier
 * checks have passed.
 */
#include "online/arena/OpponentLoadoutCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/config/ConfigAssetRegistry.h"
#include "data/DataManager.h"
#include "data/heroes/HeroConfig.h"
#include "data/heroes/HeroId.h"
#include "data/heroes/SkinCharacterCollection.h"
#include "data/items/ItemDatabase.h"
#include "data/weapons/WeaponCollection.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponTypeConfig.h"

namespace XLQ::Online {
namespace {

bool HasWeapon(const EquipedWeaponStruct& weapon) {
    const auto& collection = *ConfigAssetRegistry::WeaponCollection();
    // Only the exception matters: the collection reports an unknown weapon by throwing, and the
    // config it returns is not used. Other kinds of exception pass through.
    try {
        collection.GetWeaponConfig(weapon.weaponType, weapon.weaponId);
        return true;
    } catch (const std::out_of_range&) {
        return false;
    }
}

std::string CheckWeapons(const HeroAttributeSet& set, const Data::HeroConfig& hero) {
    const auto& weapons = set.listEquipedWeapon;
    if (weapons.empty()) return "no weapon";
    if (!std::ranges::any_of(weapons, [&](const auto& weapon) { return weapon.weaponType == set.defaultWeaponType; }))
        return "the weapon in hand is not among the equipped";
    for (std::size_t i = 0; i < weapons.size(); ++i) {
        const auto& weapon = weapons[i];
        // The first count looks for an equal weapon before this one, the second for the same type
        // in the whole list. With types A, B, A the second count is 2 at once, so the first entry
        // is already refused.
        if (std::count(weapons.begin(), weapons.begin() + static_cast<std::ptrdiff_t>(i), weapon) != 0 ||
            std::ranges::count(weapons, weapon.weaponType, &EquipedWeaponStruct::weaponType) > 1)
            return "a weapon type twice";
        if (std::ranges::count(hero.UsableWeaponTypes(), weapon.weaponType) == 0)
            return fmt::format("the hero cannot use weapon type {}", static_cast<int>(weapon.weaponType));
        if (!HasWeapon(weapon)) return fmt::format("unknown weapon {}", weapon.weaponId);
        // Both ends of each range are allowed values.
        if (weapon.weaponLevel < WeaponConfig::START_LEVEL || weapon.weaponLevel > WeaponConfig::MAX_LEVEL_CAP ||
            weapon.weaponStar < WeaponConfig::START_STAR || weapon.weaponStar > WeaponConfig::MAX_STAR_CAP)
            return "a weapon level or star out of range";
    }
    return {};
}

std::string CheckGear(const HeroAttributeSet& set) {
    const auto& items = *ConfigAssetRegistry::ItemDatabase();
    for (std::size_t i = 0; i < set.equipedGearData.size(); ++i) {
        const auto& [slot, gear] = set.equipedGearData[i];
        // This must come before the item is read through the pointer below.
        if (!gear) return "an empty gear slot";
        // Comparing with the earlier entries alone is enough, as each pair is met once.
        for (std::size_t j = 0; j < i; ++j)
            if (set.equipedGearData[j].first == slot) return "a gear slot twice";
        if (!items.HasGearTemplate(gear->gearItemId)) return fmt::format("unknown gear {}", gear->gearItemId);
        // The right slot follows from the item id, so a known item listed under another slot is
        // refused.
        if (Data::GearItemDatabase::GetGearTypeById(gear->gearItemId) != slot) return "gear in another slot";
        if (gear->level < 0 || gear->level > Data::GearItemDatabase::MAX_GEAR_LEVEL || gear->exp < 0)
            return "a gear level out of range";
        for (const auto& stat : gear->AttributeStats())
            if (!std::isfinite(stat.value) || std::abs(stat.value) > MAX_OPPONENT_GEAR_STAT)
                return "a gear stat out of range";
    }
    return {};
}

}  // namespace

std::string CheckOpponentLoadout(const HeroAttributeSet& set) {
    // Has to stay ahead of the config lookup, whose result is dereferenced without a test.
    if (std::ranges::count(ALL_HERO_IDS, set.heroId) == 0) return fmt::format("unknown hero {}", set.heroId);
    const auto& hero = *ConfigAssetRegistry::GetHeroConfig(set.heroId);
    if (!ConfigAssetRegistry::CostumeCharacterCollection()->GetCostumeConfigById(set.heroId, set.costumeId))
        return fmt::format("unknown costume {}", set.costumeId);
    if (auto problem = CheckWeapons(set, hero); !problem.empty()) return problem;
    for (const auto& property : set.baseStatsLevel)
        if (property.level < 0 || property.level > MAX_OPPONENT_PROPERTY_LEVEL) return "a property level out of range";
    if (auto problem = CheckGear(set); !problem.empty()) return problem;
    // The sum itself must stay a fight: finite, and a hero that lives.
    const auto stats = Data::DataManager::CalculateStatsFromHeroAttributeSet(set);
    // Inputs that are each within range can still combine to infinity or NaN. This also has to
    // precede the health test, which NaN would pass.
    for (const float value : {stats.hp, stats.atk, stats.critChance, stats.critDamage, stats.def, stats.regen})
        if (!std::isfinite(value)) return "stats that are not finite";
    if (stats.hp <= 0) return "a hero without health";
    return {};
}

}  // namespace XLQ::Online
