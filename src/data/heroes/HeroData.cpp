/*
 * Holds the rules for one hero's progress: property levels under a shared cap, the chosen weapon
 * and costume, and one piece of gear per slot. Nothing here saves or charges a price; that is left
 * to the callers. Property levels are entered in the map on first use, and the cap test sees just
 * those entries.
 */
#include "data/heroes/HeroData.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/serial/Codecs.h"

namespace XLQ::Data::Character {

void HeroData::Serialize(Engine::Serial::Members& members) {
    members("maxPropertyLevel", maxPropertyLevel)("propertyLevel", propertyLevel);
    members.AddedLater("selectedWeaponType", selectedWeaponType).AddedLater("selectedWeaponId", selectedWeaponId);
    members.AddedLater("selectedCostumeId", selectedCostumeId);
    members.AddedLater("equipedGearData", equipedGearData);
    members.AddedLater("isUnlocked", isUnlocked);
}

void HeroData::LevelUpProperty(BaseStatProperty property) {
    // Indexing adds a missing property at 0, so its first level-up gives 1.
    int& level = propertyLevel[property];
    level = Amounts::Add(level, 1);
}

bool HeroData::IsAvailableToRaiseMaxLevelProperty() const {
    // An empty record passes this test, so callers that need all six properties counted have to
    // read their levels first.
    return std::ranges::all_of(propertyLevel, [&](const auto& entry) { return entry.second >= maxPropertyLevel; });
}

void HeroData::RaiseMaxLevelProperty() {
    // With a cap of 5 and every recorded property at 5, the cap becomes 10. One property at 4
    // leaves it at 5.
    if (IsAvailableToRaiseMaxLevelProperty())
        maxPropertyLevel = Amounts::Add(maxPropertyLevel, HeroPropertyConfig::SUB_LEVEL_COUNT);
}

void HeroData::SelectWeapon(WeaponType weaponType, int weaponId) {
    selectedWeaponType = weaponType;
    selectedWeaponId = weaponId;
}

GearItem HeroData::GetEquipedGearBySlot(GearType slotType) const {
    const auto found = equipedGearData.find(slotType);
    return found == equipedGearData.end() ? nullptr : found->second;
}

void HeroData::EquipGear(GearItem equipedGear) {
    // The slot is read before the piece is moved into the map, as the pointer can't be used after
    // that.
    const GearType slot = equipedGear->GetGearType();
    if (!equipedGearData.try_emplace(slot, std::move(equipedGear)).second)
        Engine::Log::Error("Unequiped item at slot {0} first", Engine::NameOf(slot));
}

void HeroData::ChangeCurrentEquipedGearLevelData(GearType slotType, int newLevel, int newExp) {
    const GearItem gear = GetEquipedGearBySlot(slotType);
    if (!gear) {
        Engine::Log::Info("{} is not equiped", Engine::NameOf(slotType));
        return;
    }
    // The pointer leads to the piece held in the map, so these writes change the worn gear itself.
    gear->level = newLevel;
    gear->exp = newExp;
}

}  // namespace XLQ::Data::Character
