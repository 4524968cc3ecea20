/*
 * Turns a property's level and cap into its stat value for one hero, using the curve that the
 * config gives. Describe reads a start and a raise for each of the six properties, plus one
 * multiplier that they share. GetPropertyStatLevel picks the pair for the property asked for and
 * leaves the arithmetic to CalculatePropertyStat. The display names are the same for all heroes
 * and need no config.
 */
#include "data/heroes/HeroPropertyConfig.h"

#include <fmt/core.h>

#include <stdexcept>

#include "data/stats/PropertyStatUtils.h"
#include "engine/content/Fields.h"

namespace XLQ::Data {

void HeroPropertyConfig::Describe(Engine::Fields& fields) {
    fields("startAttackProp", startAttackProp)("raiseAttackPropBase", raiseAttackPropBase);
    fields("startDefenseProp", startDefenseProp)("raiseDefensePropBase", raiseDefensePropBase);
    fields("startHPProp", startHPProp)("raiseHPPropBase", raiseHPPropBase);
    fields("startCritRateProp", startCritRateProp)("raiseCritRatePropBase", raiseCritRatePropBase);
    fields("startCritDmgProp", startCritDmgProp)("raiseCritDmgProp", raiseCritDmgProp);
    fields("startRegenProp", startRegenProp)("raiseRegenPropBase", raiseRegenPropBase);
    // One multiplier serves all six curves, so changing it shifts the growth of every property of
    // this hero.
    fields("raisePropStatMul", raisePropStatMul);
}

std::string_view HeroPropertyConfig::GetPropertyShowName(BaseStatProperty property) {
    // Indexed by the enum's value, so the names have to stand in the enum's order. Too many names
    // won't compile, but a missing one would leave an empty string at the end.
    static constexpr std::array<std::string_view, ALL_BASE_STAT_PROPERTIES.size()> propertyShowName{
        "Attack", "Defense", "HP", "Crit rate point", "Crit damage point", "Regen per 5s"};
    const auto index = static_cast<std::size_t>(property);
    // A negative value becomes a huge one in the unsigned cast, so this single test catches both
    // ends of the range.
    if (index >= propertyShowName.size())
        throw std::logic_error(fmt::format("missing property {}", static_cast<int>(property)));
    return propertyShowName[index];
}

float HeroPropertyConfig::GetPropertyStatLevel(BaseStatProperty prop, int propLevel, int propMaxLevel) const {
    // Binds what the six cases have in common, so that each of them names just its own start and
    // raise.
    const auto curve = [&](float start, float raise) {
        return Utilities::PropertyStatUtils::CalculatePropertyStat(start, raise, raisePropStatMul, propLevel,
                                                                   propMaxLevel);
    };
    switch (prop) {
        case BaseStatProperty::Attack:
            return curve(startAttackProp, raiseAttackPropBase);
        case BaseStatProperty::Defense:
            return curve(startDefenseProp, raiseDefensePropBase);
        case BaseStatProperty::HP:
            return curve(startHPProp, raiseHPPropBase);
        case BaseStatProperty::CritRate:
            return curve(startCritRateProp, raiseCritRatePropBase);
        case BaseStatProperty::CritDamage:
            return curve(startCritDmgProp, raiseCritDmgProp);
        case BaseStatProperty::Regen:
            return curve(startRegenProp, raiseRegenPropBase);
    }
    // Reached when the value is none of the six cases, such as a number cast to the enum.
    throw std::logic_error(fmt::format("Missing Property {}", static_cast<int>(prop)));
}

}  // namespace XLQ::Data
