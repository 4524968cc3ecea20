#pragma once

#include "engine/content/EnumNames.h"

namespace Engine {
class Node;
namespace Serial {
class Members;
}
}  // namespace Engine

namespace XLQ {

/// The stat that a piece of gear raises. The two `Point` kinds change nothing.
enum class AttributeType { Attack, Def, Hp, CritRate, CritDmg, Regen, CritRatePoint, CritDmgPoint };

constexpr auto EnumNames(AttributeType) {
    using enum AttributeType;
    return std::to_array<Engine::Named<AttributeType>>({
        {"Attack", Attack},
        {"Def", Def},
        {"Hp", Hp},
        {"CritRate", CritRate},
        {"CritDmg", CritDmg},
        {"Regen", Regen},
        {"CritRatePoint", CritRatePoint},
        {"CritDmgPoint", CritDmgPoint},
    });
}

constexpr std::string_view SerialName(AttributeType) {
    return "XLQ.AttributeType";
}

enum class ValueType {
    Specific,  ///< A flat amount.
    Percent,   ///< A fraction of the hero's base stat: 0.1 is ten percent.
};

constexpr auto EnumNames(ValueType) {
    using enum ValueType;
    return std::to_array<Engine::Named<ValueType>>({{"Specific", Specific}, {"Percent", Percent}});
}

constexpr std::string_view SerialName(ValueType) {
    return "XLQ.ValueType";
}

/// One stat of a piece of gear. Authored as `[Attack, Specific, 12]`.
struct AttributeStat {
    static constexpr std::string_view SERIAL_NAME = "XLQ.AttributeStat";
    void Serialize(Engine::Serial::Members& members);
    static AttributeStat FromContent(const Engine::Node& node);

    bool operator==(const AttributeStat&) const = default;

    AttributeType attributeType = AttributeType::Attack;
    ValueType valueType = ValueType::Specific;
    float value = 0;
};

}  // namespace XLQ
