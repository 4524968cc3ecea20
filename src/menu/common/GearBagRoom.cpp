/*
 * Asks the player's stock whether the incoming pieces fit and raises the notice only on a refusal,
 * so a caller needs just the returned answer to stop.
 */
#include "menu/common/GearBagRoom.h"

#include <string>

#include "core/covers/ScreenCover.h"
#include "data/DataManager.h"
#include "data/resources/PlayerResourceManager.h"

namespace XLQ::Entry::Common {

bool HasGearBagRoomOrSay(int incoming) {
    if (Data::DataManager::Instance().PlayerResourceManager().IsInventoryAvailableSlots(incoming)) return true;
    ScreenCover::ShowNotify(std::string(GEAR_BAG_FULL_TITLE),
                            "There is no room in the gear bag. Sell, fuse or expand it to make some.");
    return false;
}

}  // namespace XLQ::Entry::Common
