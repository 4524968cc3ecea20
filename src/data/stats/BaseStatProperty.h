/*
 * Names the hero properties that can be levelled and pairs each with a level. Loadout JSON writes
 * a property as its number, so reordering the enumerators would change the meaning of loadouts
 * already exchanged.
 */
#pragma once

#include "engine/content/EnumNames.h"

/// The six properties of a hero that the player raises level by level.
enum class BaseStatProperty { Attack, Defense, HP, CritRate, CritDamage, Regen };

inline constexpr std::array ALL_BASE_STAT_PROPERTIES{
    BaseStatProperty::Attack,   BaseStatProperty::Defense,    BaseStatProperty::HP,
    BaseStatProperty::CritRate, BaseStatProperty::CritDamage, BaseStatProperty::Regen,
};

// The loadout reader accepts only values listed here, so a new property must be added to this
// table as well as to the enum.
constexpr auto EnumNames(BaseStatProperty) {
    using enum BaseStatProperty;
    return std::to_array<Engine::Named<BaseStatProperty>>({
        {"Attack", Attack},
        {"Defense", Defense},
        {"HP", HP},
        {"CritRate", CritRate},
        {"CritDamage", CritDamage},
        {"Regen", Regen},
    });
}

constexpr std::string_view SerialName(BaseStatProperty) {
    return "BaseStatProperty";
}

struct BaseStatPropertyLevel {
    BaseStatProperty baseStatProperty = BaseStatProperty::Attack;
    int level = 0;

    bool operator==(const BaseStatPropertyLevel&) const = default;
};
