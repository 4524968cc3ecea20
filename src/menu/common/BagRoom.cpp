/*
 * Counts the gear stacks in a reward or purchase and checks the bag for that many places.
 */
#include "menu/common/BagRoom.h"

#include "data/resources/Amounts.h"
#include "menu/common/GearBagRoom.h"

namespace XLQ::Entry::Common {

int GearPlacesNeeded(const std::vector<Data::AssetStruct>& stacks) {
    int places = 0;
    for (const auto& stack : stacks)
        if (stack.AssetType() == AssetType::Gear && stack.Value() > 0) places = Data::Amounts::Add(places, 1);
    return places;
}

bool HasBagRoomFor(const std::vector<Data::AssetStruct>& stacks) {
    const int places = GearPlacesNeeded(stacks);
    // Without gear the bag is never asked, so a full bag brings no message.
    return places == 0 || HasGearBagRoomOrSay(places);
}

}  // namespace XLQ::Entry::Common
