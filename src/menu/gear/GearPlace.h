#pragma once

#include <optional>

#include "data/items/GearItemData.h"

/// Where the player's own pieces of gear are. The gear screens ask before they change a piece, since a panel can
/// outlive the piece it shows: a sale, a fuse or a hero switch may have moved it on.
namespace XLQ::Entry::Gear {

/// Whether this very piece is in the gear bag.
bool IsInBag(const Data::GearItem& gear);
/// Whether `heroId` wears this very piece.
bool IsWornBy(const Data::GearItem& gear, int heroId);
/// The hero who wears this very piece, if any.
std::optional<int> WearerOf(const Data::GearItem& gear);
/// Every piece the player owns: in the bag and on every hero.
int OwnedGearCount();

}  // namespace XLQ::Entry::Gear
