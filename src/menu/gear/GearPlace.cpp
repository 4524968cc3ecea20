/*
 * Answers where a piece of gear is by asking the bag and the heroes' slots anew on each call, with
 * nothing cached. IsWornBy is the base that WearerOf repeats for each hero.
 */
#include "menu/gear/GearPlace.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/heroes/HeroDataManager.h"
#include "data/resources/PlayerResourceManager.h"

namespace XLQ::Entry::Gear {

namespace {

Data::DataManager& Data() {
    return Data::DataManager::Instance();
}

}  // namespace

bool IsInBag(const Data::GearItem& gear) {
    return gear && std::ranges::find(Data().PlayerResourceManager().GetPlayerGearItems(), gear) !=
                       Data().PlayerResourceManager().GetPlayerGearItems().end();
}

bool IsWornBy(const Data::GearItem& gear, int heroId) {
    // The null test comes first because the slot is looked up by the piece's own type. An empty
    // slot compares unequal to a real piece.
    return gear && Data().HeroDataManager().GetEquipedGearBySlot(gear->GetGearType(), heroId) == gear;
}

std::optional<int> WearerOf(const Data::GearItem& gear) {
    for (const int heroId : Data().HeroDataManager().GetAllHeroId())
        if (IsWornBy(gear, heroId)) return heroId;
    // Also the answer for a null piece, since IsWornBy refuses it for each hero.
    return std::nullopt;
}

int OwnedGearCount() {
    auto& heroes = Data().HeroDataManager();
    // Starts from the bag and adds each filled slot: 10 in the bag and heroes wearing 3 and 1 make
    // 14.
    int count = Data().PlayerResourceManager().GetCurrentGearItemCount();
    for (const int heroId : heroes.GetAllHeroId())
        for (const auto slot : Data::ALL_GEAR_TYPES)
            if (heroes.GetEquipedGearBySlot(slot, heroId)) ++count;
    return count;
}

}  // namespace XLQ::Entry::Gear
