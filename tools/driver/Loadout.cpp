/*
 * Brings the saved hero to the loadout that a route names. `Outfit` settles the hero first,
 * because the properties, weapons and gear that follow all go to whichever hero is then selected.
 * Properties and weapons are only built up: a save that is already past the route fails instead of
 * being lowered. Each step takes effect at once, so a failure leaves the earlier steps done.
 */
#include "Loadout.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "Stage.h"
#include "core/config/ConfigAssetRegistry.h"
#include "data/DataManager.h"
#include "data/heroes/HeroDataManager.h"
#include "data/items/GearItemData.h"
#include "data/items/GearItemDatabase.h"
#include "data/items/ItemDatabase.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/stats/BaseStatProperty.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponDataManager.h"
#include "engine/content/EnumNames.h"

namespace Driver {
namespace {

XLQ::Data::DataManager& Data() {
    return XLQ::Data::DataManager::Instance();
}

/// Levels each property up to its level in `levels`, one step at a time, raising the shared cap whenever all six
/// stand at it, as the property page lets a player do.
void RaiseProperties(int heroId, const std::array<int, 6>& levels) {
    auto& heroes = Data().HeroDataManager();
    // Each round lifts every property as far as the present cap allows, then raises the cap if one
    // wants more. With a cap of 10 and levels of 15 for one property and 10 for the rest, the
    // first round brings all six to 10 and the next takes the one on towards 15.
    for (;;) {
        const int cap = heroes.GetMaxPropertyLevel(heroId);
        bool higher = false;
        for (std::size_t index = 0; index < levels.size(); ++index) {
            // The levels of a route follow the order of `ALL_BASE_STAT_PROPERTIES`; a change of
            // that order would give them to other properties.
            const auto property = ALL_BASE_STAT_PROPERTIES[index];
            if (heroes.GetPropertyLevel(property, heroId) > levels[index])
                throw Failure(fmt::format("{} is already at level {}", Engine::NameOf(property),
                                          heroes.GetPropertyLevel(property, heroId)));
            while (heroes.GetPropertyLevel(property, heroId) < std::min(levels[index], cap))
                heroes.LevelUpProperty(property, heroId);
            higher = higher || levels[index] > cap;
        }
        if (!higher) return;
        // This is where levels that no player could reach end. Under a cap of 10, levels of 15 and
        // 8 cannot go together: the second property stops at 8, so the cap stays.
        if (!heroes.IsAvailableToRaiseMaxLevelProperty(heroId))
            throw Failure(fmt::format("the cap of {} rises only once all six properties stand at it", cap));
        heroes.RaiseMaxLevelProperty(heroId);
    }
}

void RaiseWeapon(int heroId, const Route::Weapon& wanted) {
    // Both limits are checked before the weapon is unlocked, so a route that asks too much leaves
    // it untouched.
    if (wanted.stars > WeaponConfig::MAX_STAR_CAP)
        throw Failure(fmt::format("a weapon has at most {} stars", WeaponConfig::MAX_STAR_CAP));
    if (wanted.level > WeaponConfig::MAX_LEVEL_CAP)
        throw Failure(fmt::format("a weapon's level is at most {}", WeaponConfig::MAX_LEVEL_CAP));
    const WeaponType type = Stage::UsableWeapon(heroId, wanted.type);
    auto& weapons = Data().WeaponDataManager();
    if (!weapons.IsWeaponAvailable(type, 0)) weapons.UnlockWeapon(type, 0);
    const auto& record = weapons.GetWeapon(type);
    // Stars count before level. A save at 2 stars and level 40 may go to 3 stars and level 10, but
    // one at 3 stars and level 40 may not.
    if (record.Star() > wanted.stars || (record.Star() == wanted.stars && record.Level() > wanted.level))
        throw Failure(
            fmt::format("the {} is already at level {} with {} stars", wanted.type, record.Level(), record.Star()));
    // As the weapon page leaves it after so many level-ups and star-ups, whose costs a route does not pay.
    weapons.SetCheatWeaponStat(type, wanted.stars, wanted.level);
}

void Wear(int heroId, const Route::Gear& wanted) {
    const auto& items = *ConfigAssetRegistry::ItemDatabase();
    // Made once because an unknown id shows itself in two ways below, and both should give the
    // same message.
    const auto missing = Failure(fmt::format("there is no gear {}", wanted.id));
    try {
        // An id of no tier is not found at all, one of a tier that lacks it finds the default design.
        if (items.GetGearTemplateById(wanted.id).ItemId() != wanted.id) throw missing;
    } catch (const std::out_of_range&) {
        throw missing;
    }
    if (wanted.level > XLQ::Data::GearItemDatabase::MAX_GEAR_LEVEL)
        throw Failure(fmt::format("gear has at most level {}", XLQ::Data::GearItemDatabase::MAX_GEAR_LEVEL));
    auto gear = std::make_shared<XLQ::Data::GearItemData>(wanted.id);
    gear->level = wanted.level;

    auto& heroes = Data().HeroDataManager();
    const auto slot = gear->GetGearType();
    // The new piece itself tells which slot it fills. What was worn there goes to the bag, so the
    // player loses nothing, while the new piece goes straight onto the hero. Each run makes a
    // fresh piece, so the same loadout given twice leaves the first piece in the bag.
    if (const auto worn = heroes.GetEquipedGearBySlot(slot, heroId)) {
        Data().PlayerResourceManager().GainGearItem(worn);
        heroes.UnequipGearBySlot(slot, heroId);
    }
    heroes.EquipGear(gear, heroId);
}

}  // namespace

void Outfit(const Route& route) {
    try {
        if (route.heroId) Stage::Choose(*route.heroId, route.weapon);
        // Read after `Choose`, so that it is the route's hero. A route that names none dresses the
        // hero already selected.
        const int heroId = Data().HeroDataManager().GetSelectedHeroId();
        if (route.properties) RaiseProperties(heroId, *route.properties);
        for (const auto& weapon : route.weapons) RaiseWeapon(heroId, weapon);
        for (const auto& gear : route.gear) Wear(heroId, gear);
    } catch (const Failure& mistake) {
        // The helpers know only what is wrong; the route's file is added here. Exceptions of other
        // types pass through unchanged.
        throw Failure(fmt::format("{}: the loadout: {}", route.file, mistake.what()));
    }
}

}  // namespace Driver
