#pragma once

#include "engine/content/EnumNames.h"

namespace XLQ::Data {

/// How rare a piece of gear is: the thousands digit of its id.
enum class GearTier { Common = 1, Rare, Heroic, Epic, Legendary };

constexpr auto EnumNames(GearTier) {
    using enum GearTier;
    return std::to_array<Engine::Named<GearTier>>(
        {{"Common", Common}, {"Rare", Rare}, {"Heroic", Heroic}, {"Epic", Epic}, {"Legendary", Legendary}});
}

/// The slot a piece of gear is worn in: the hundreds digit of its id.
enum class GearType { Helmet = 1, Armor, Gloves, Pants, Boots, Ring };

inline constexpr std::array ALL_GEAR_TYPES{GearType::Helmet, GearType::Armor, GearType::Gloves,
                                           GearType::Pants,  GearType::Boots, GearType::Ring};

constexpr auto EnumNames(GearType) {
    using enum GearType;
    return std::to_array<Engine::Named<GearType>>(
        {{"Helmet", Helmet}, {"Armor", Armor}, {"Gloves", Gloves}, {"Pants", Pants}, {"Boots", Boots}, {"Ring", Ring}});
}

constexpr std::string_view SerialName(GearType) {
    return "XLQ.Data.GearType";
}

}  // namespace XLQ::Data
