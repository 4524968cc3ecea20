#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/GearItemData.h"
#include "data/stats/BaseStatProperty.h"
#include "data/weapons/WeaponType.h"

struct EquipedWeaponStruct {
    WeaponType weaponType = WeaponType::Sword;
    int weaponId = 0;
    int weaponStar = 0;
    int weaponLevel = 0;

    bool operator==(const EquipedWeaponStruct&) const = default;
};

namespace XLQ {

/// A loadout: all that a stage needs to spawn a hero, and what the arena exchanges with the backend.
struct HeroAttributeSet {
    /// Does nothing when the slot is taken.
    void AddEquipedGearBySlot(Data::GearType gearType, Data::GearItem gearItemData);

    /// One compact object with its members in a fixed order.
    std::string ToJson() const;
    /// Takes members in any order and skips unknown ones. Empty when the text is not a loadout.
    static std::optional<HeroAttributeSet> FromJson(std::string_view text);

    int heroId = 0;
    int costumeId = 0;
    WeaponType defaultWeaponType = WeaponType::Sword;    ///< The weapon in hand at the start.
    std::vector<EquipedWeaponStruct> listEquipedWeapon;  ///< What the hero can switch between, the selected one first.
    std::vector<BaseStatPropertyLevel> baseStatsLevel;
    Data::GearBySlot equipedGearData;  ///< Shared with the hero's record when built from it.
};

}  // namespace XLQ
