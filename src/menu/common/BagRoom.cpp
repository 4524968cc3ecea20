#include "menu/common/BagRoom.h"

#include "core/covers/ScreenCover.h"
#include "data/DataManager.h"
#include "data/resources/Amounts.h"
#include "data/resources/PlayerResourceManager.h"

namespace XLQ::Entry::Common {

int GearPlacesNeeded(const std::vector<Data::AssetStruct>& stacks) {
    int places = 0;
    for (const auto& stack : stacks)
        if (stack.AssetType() == AssetType::Gear && stack.Value() > 0) places = Data::Amounts::Add(places, 1);
    return places;
}

bool HasBagRoomFor(const std::vector<Data::AssetStruct>& stacks) {
    const int places = GearPlacesNeeded(stacks);
    if (places == 0) return true;
    if (Data::DataManager::Instance().PlayerResourceManager().IsInventoryAvailableSlots(places)) return true;
    ScreenCover::ShowNotify("BAG FULL", "There is no room for it in the gear bag. Sell or fuse some gear first.");
    return false;
}

}  // namespace XLQ::Entry::Common
