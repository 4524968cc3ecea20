/*
 * Holds the arithmetic on a unit's six fighting numbers. FIELDS maps an enumeration's numeric
 * value to a member, so lookups by property or attribute type go through FieldOf and fail alike,
 * while adding and removing whole sets walk the same table. Reordering either enumeration without
 * the table would silently redirect bonuses to another stat.
 */
#include "data/stats/Stats.h"

#include <fmt/core.h>

#include <stdexcept>

#include "data/resources/Amounts.h"
#include "engine/content/Fields.h"

void BonusStatByRatio::Describe(Engine::Fields& fields) {
    fields.Required("stat", stat).Required("ratio", ratio);
}

std::string BonusStatByRatio::ToString() const {
    // Seven digits, so that 0.15 reads "15%" rather than "15.000001%".
    return fmt::format("{:.7g}%", ratio * 100);
}

namespace XLQ::Combat {
namespace {

using Field = float Stats::*;

/// In the order that properties and attribute types share.
constexpr std::array<Field, Stats::NUMBER_OF_STATS> FIELDS{&Stats::atk,        &Stats::def,        &Stats::hp,
                                                           &Stats::critChance, &Stats::critDamage, &Stats::regen};

template <class Kind>
Field FieldOf(Kind kind, const char* argumentName) {
    // A negative kind wraps to a huge unsigned index, so the one comparison below rejects both
    // ends of the range.
    const auto index = static_cast<std::size_t>(kind);
    if (index >= FIELDS.size()) throw std::out_of_range(argumentName);
    return FIELDS[index];
}

// These two kinds have no field here, so callers test for them before FieldOf: changes are ignored
// and reads give 0.
bool IsPointKind(AttributeType type) {
    return type == AttributeType::CritRatePoint || type == AttributeType::CritDmgPoint;
}

}  // namespace

void Stats::Describe(Engine::Fields& fields) {
    fields("hp", hp)("atk", atk)("critChance", critChance)("critDamage", critDamage)("def", def)("regen", regen);
}

float& Stats::operator[](BaseStatProperty property) {
    return this->*FieldOf(property, "property");
}

void Stats::AddStatFromOther(const Stats& other) {
    for (const Field field : FIELDS) this->*field += other.*field;
}

void Stats::RemoveStatFromOther(const Stats& other) {
    for (const Field field : FIELDS) this->*field -= other.*field;
}

void Stats::GetBonusByRatio(const BonusStatByRatio& bonus) {
    // A reference into this object, so the next line changes the field itself: 200 with ratio 0.1
    // becomes 220, and a second such bonus makes it 242.
    float& stat = (*this)[bonus.stat];
    stat += stat * bonus.ratio;
}

void Stats::ChangeStatByType(AttributeType type, float value) {
    if (!IsPointKind(type)) this->*FieldOf(type, "type") += value;
}

float Stats::GetStatByType(AttributeType statType) const {
    return IsPointKind(statType) ? 0 : this->*FieldOf(statType, "statType");
}

float Stats::GetStatValueByAttributeStat(const AttributeStat& attributeStat) const {
    // Returns before the attribute type is looked up, so a flat value never throws for its type.
    if (attributeStat.valueType == ValueType::Specific) return attributeStat.value;
    const float stat = GetStatByType(attributeStat.attributeType);
    // The percentage is a fraction: a field of 50 with value 0.1 gives 55.
    return attributeStat.valueType == ValueType::Percent ? stat + stat * attributeStat.value : stat;
}

int Stats::CalculateCpFromStats() const {
    // Attack 10, defence 4 and 100 hit points, with the rest at 0, give 200 + 20 + 1000 = 1220.
    return Data::Amounts::Truncate(20 * atk + 5 * def + 10 * hp + 0.5f * critChance + 0.5f * critDamage + 10 * regen);
}

}  // namespace XLQ::Combat
