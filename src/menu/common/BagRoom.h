#pragma once

#include <vector>

#include "data/resources/AssetStruct.h"

namespace XLQ::Entry::Common {

/// The places in the gear bag that these stacks would take: one for each piece of gear among them.
int GearPlacesNeeded(const std::vector<Data::AssetStruct>& stacks);

/// Whether the gear bag holds room for every piece of gear among the stacks. When it does not, the player is told
/// so, and the caller must take no price and give nothing: gear that does not fit is never handed out to vanish.
bool HasBagRoomFor(const std::vector<Data::AssetStruct>& stacks);

}  // namespace XLQ::Entry::Common
