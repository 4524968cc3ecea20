/*
 * Fills gear slots of a loadout, where the first piece given for a slot stays and later ones for
 * it are dropped.
 */
#include "data/stats/HeroAttributeSet.h"

#include <algorithm>

namespace XLQ {

void HeroAttributeSet::AddEquipedGearBySlot(Data::GearType gearType, Data::GearItem gearItemData) {
    const bool isFree = std::ranges::none_of(equipedGearData, [&](const auto& worn) { return worn.first == gearType; });
    if (isFree) equipedGearData.emplace_back(gearType, std::move(gearItemData));
}

}  // namespace XLQ
