#pragma once

#include <string_view>

#include "data/stats/BaseStatProperty.h"

namespace Engine {
class Fields;
}

namespace XLQ::Data {

/// How the six properties of one hero grow: a start value and a raise for each (see `CalculatePropertyStat`).
class HeroPropertyConfig {
public:
    /// The levels between two caps.
    static constexpr int SUB_LEVEL_COUNT = 5;
    /// What one point of defence adds to the damage a unit can take, as a fraction.
    static constexpr float DefMul = 0.00006f;

    void Describe(Engine::Fields& fields);

    static std::string_view GetPropertyShowName(BaseStatProperty property);
    float GetPropertyStatLevel(BaseStatProperty prop, int propLevel, int propMaxLevel) const;

private:
    float startAttackProp = 100, raiseAttackPropBase = 5;
    float startDefenseProp = 10, raiseDefensePropBase = 2;
    float startHPProp = 100, raiseHPPropBase = 10;
    float startCritRateProp = 100, raiseCritRatePropBase = 5;
    float startCritDmgProp = 100, raiseCritDmgProp = 5;
    float startRegenProp = 50, raiseRegenPropBase = 2;
    float raisePropStatMul = 1.05f;  ///< Applied each time the cap is raised.
};

}  // namespace XLQ::Data
