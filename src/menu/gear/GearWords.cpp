/*
 * Turns tiers, colours and stats into the strings the gear screens show, and works out a design's
 * stats at a level. StatText and SignedStatAmount both build on StatAmount, so rounding and
 * percent signs agree between a stat and its change.
 */
#include "menu/gear/GearWords.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/config/ConfigAssetRegistry.h"
#include "core/widgets/AmountText.h"
#include "data/items/GearTemplate.h"
#include "data/items/ItemDatabase.h"

namespace XLQ::Entry::Gear {

namespace {

// Clamping keeps each channel within two hex digits: 0.5 becomes 127.5, rounds to 128 and prints
// as "80", while 1.2 prints as "ff".
int Channel(float value) {
    return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

/// Whole amounts with commas; others with one decimal, or none when that decimal is 0.
std::string Amount(double value) {
    // Rounding to tenths comes before the test for a whole number: 12.34 gives 123 tenths and
    // "12.3", while 12.04 gives 120 tenths and "12".
    const double tenths = std::nearbyint(value * 10.0);
    if (std::fmod(tenths, 10.0) == 0.0) return UI::AmountText(static_cast<std::int64_t>(tenths / 10.0));
    return fmt::format("{:.1f}", tenths / 10.0);
}

}  // namespace

std::string ColorTag(Engine::Color color) {
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", Channel(color.r), Channel(color.g), Channel(color.b),
                       Channel(color.a));
}

std::string Colored(std::string_view text, Engine::Color color) {
    return fmt::format("<color={}>{}</color>", ColorTag(color), text);
}

std::string_view TierName(Data::GearTier tier) {
    return Engine::NameOf(tier);
}

std::string_view StatName(AttributeType type) {
    return Engine::NameOf(type);
}

std::string StatAmount(const AttributeStat& stat) {
    if (stat.valueType == ValueType::Percent) return Amount(static_cast<double>(stat.value) * 100.0) + "%";
    return Amount(stat.value);
}

std::string SignedStatAmount(const AttributeStat& change) {
    AttributeStat size = change;
    // The size is formatted without its sign, which is put back at the end. A flat -12.7 is cut to
    // 12 and reads "-12"; a percent change of -0.05 reads "-5%".
    size.value = std::abs(change.value);
    if (change.valueType == ValueType::Specific) size.value = std::trunc(size.value);
    const std::string amount = StatAmount(size);
    // Tested on the finished text, so a change too small to show gets no sign: a flat -0.7 reads
    // "0", not "-0".
    if (amount == "0" || amount == "0%") return amount;
    return (change.value > 0 ? "+" : "-") + amount;
}

std::string StatText(const AttributeStat& stat) {
    return "+ " + StatAmount(stat);
}

AttributeStat MainStatAtLevel(const Data::GearItemData& gear, int level) {
    const auto stats = BaseStatsAtLevel(gear, level);
    // The empty check is needed because front() on an empty vector is undefined.
    return stats.empty() ? AttributeStat{} : stats.front();
}

std::vector<AttributeStat> BaseStatsAtLevel(const Data::GearItemData& gear, int level) {
    const auto& design = ConfigAssetRegistry::ItemDatabase()->GetGearTemplateById(gear.gearItemId);
    return Data::GearTemplate::GetGearBaseStatsAtLevel(design.BaseGearStats(), level);
}

}  // namespace XLQ::Entry::Gear
