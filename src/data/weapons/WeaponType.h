/*
 * Lists the weapon types and their text names; WeaponDataManager's range check needs Sword first
 * and TSwords last.
 */
#pragma once

#include "engine/content/EnumNames.h"

enum class WeaponType { Sword, Spear, Claw, TSwords };

constexpr auto EnumNames(WeaponType) {
    using enum WeaponType;
    return std::to_array<Engine::Named<WeaponType>>(
        {{"Sword", Sword}, {"Spear", Spear}, {"Claw", Claw}, {"TSwords", TSwords}});
}

constexpr std::string_view SerialName(WeaponType) {
    return "WeaponType";
}
