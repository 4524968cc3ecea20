#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/items/GearItemData.h"
#include "data/items/GearKinds.h"
#include "data/stats/AttributeStat.h"
#include "engine/scene/Math.h"

/// How the gear screens write gear: names, tiers in their colours and stat values.
namespace XLQ::Entry::Gear {

/// "#rrggbbaa", for a colour tag.
std::string ColorTag(Engine::Color color);
/// The text wrapped in a colour tag.
std::string Colored(std::string_view text, Engine::Color color);

/// The tier's name, "Common" to "Legendary".
std::string_view TierName(Data::GearTier tier);
/// The stat's name as the gear lists show it: the stat kind's own name ("Attack", "Def", ...).
std::string_view StatName(AttributeType type);

/// A stat's amount without its sign. A `Percent` stat is a fraction of the hero's stat, so 0.1 reads "10%"; amounts
/// keep at most one decimal and whole thousands get commas.
std::string StatAmount(const AttributeStat& stat);
/// A change of a stat: "+12", "-12" or "0". Flat amounts are cut to whole numbers toward zero.
std::string SignedStatAmount(const AttributeStat& change);
/// "+ " and the amount, as the stat rows of the detail and fusing panels show it.
std::string StatText(const AttributeStat& stat);

/// The first stat of the piece's design at `level`: the one that gear is compared by. None for a design without
/// stats, which reads as 0 of Attack.
AttributeStat MainStatAtLevel(const Data::GearItemData& gear, int level);
/// Every stat of the piece's design at `level`, the main one first.
std::vector<AttributeStat> BaseStatsAtLevel(const Data::GearItemData& gear, int level);

}  // namespace XLQ::Entry::Gear
