#pragma once

#include <string>

#include "data/stats/AttributeStat.h"
#include "data/stats/BaseStatProperty.h"

namespace Engine {
class Fields;
}

/// A costume's bonus: the stat grows by `ratio` of itself.
struct BonusStatByRatio {
    void Describe(Engine::Fields& fields);
    /// "5%" for a ratio of 0.05.
    std::string ToString() const;

    BaseStatProperty stat = BaseStatProperty::Attack;
    float ratio = 0;
};

namespace XLQ::Combat {

/// The fighting numbers of a unit. A kind outside its enumeration throws `std::out_of_range`.
struct Stats {
    static constexpr int NUMBER_OF_STATS = 6;

    void Describe(Engine::Fields& fields);

    Stats GetClone() const { return *this; }
    /// The field that a property stands for.
    float& operator[](BaseStatProperty property);

    void AddStatFromOther(const Stats& other);
    void RemoveStatFromOther(const Stats& other);
    /// Applies the bonus, so two on one stat compound.
    void GetBonusByRatio(const BonusStatByRatio& bonus);
    void ChangeStatByType(AttributeType type, float value);

    /// The field of that kind; 0 for the `Point` kinds.
    float GetStatByType(AttributeType statType) const;
    /// A flat stat's own value; for a percent stat, the field of its kind with the percentage added.
    float GetStatValueByAttributeStat(const AttributeStat& attributeStat) const;

    /// Combat power: the one number by which menus and the arena compare heroes.
    int CalculateCpFromStats() const;

    bool operator==(const Stats&) const = default;

    float hp = 0;
    float atk = 0;
    float critChance = 0;  ///< Points; 7,000 are about one percent, and the first 7,000 give nothing.
    float critDamage = 0;  ///< Points; 33,000 add a tenth to a critical hit's factor of 1.5.
    float def = 0;         ///< Points; 16,667 halve the damage taken.
    float regen = 0;       ///< Hit points per five seconds.
};

}  // namespace XLQ::Combat
