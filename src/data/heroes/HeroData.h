#pragma once

#include <map>

#include "data/heroes/HeroPropertyConfig.h"
#include "data/items/GearItemData.h"
#include "data/weapons/WeaponType.h"

namespace XLQ::Data::Character {

/// What the player has made of one hero.
class HeroData {
public:
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.Character.HeroData";
    void Serialize(Engine::Serial::Members& members);

    bool IsUnlocked() const { return isUnlocked; }
    void SetIsUnlocked(bool value) { isUnlocked = value; }

    /// A property enters the record, at level 0, when it is first read or raised.
    int GetPropertyLevel(BaseStatProperty property) { return propertyLevel[property]; }
    /// Does not test the cap; the property screen does.
    void LevelUpProperty(BaseStatProperty property);
    /// The cap that all six properties share.
    int MaxPropertyLevel() const { return maxPropertyLevel; }
    /// Whether every property in the record has reached the cap.
    bool IsAvailableToRaiseMaxLevelProperty() const;
    /// Does nothing until every property has.
    void RaiseMaxLevelProperty();

    WeaponType SelectedWeaponType() const { return selectedWeaponType; }
    int SelectedWeaponId() const { return selectedWeaponId; }
    void SelectWeapon(WeaponType weaponType, int weaponId);
    int SelectedCostumeId() const { return selectedCostumeId; }
    void SelectCostume(int costumeId) { selectedCostumeId = costumeId; }

    /// Null when the slot is empty.
    GearItem GetEquipedGearBySlot(GearType slotType) const;
    /// The slot must be empty; otherwise this logs an error and the worn piece stays.
    void EquipGear(GearItem equipedGear);
    void UnequipGearBySlot(GearType slotType) { equipedGearData.erase(slotType); }
    void ChangeCurrentEquipedGearLevelData(GearType slotType, int newLevel, int newExp);

private:
    int maxPropertyLevel = HeroPropertyConfig::SUB_LEVEL_COUNT;
    std::map<BaseStatProperty, int> propertyLevel;
    WeaponType selectedWeaponType = WeaponType::Sword;
    int selectedWeaponId = 0;
    int selectedCostumeId = 0;
    std::map<GearType, GearItem> equipedGearData;
    bool isUnlocked = false;
};

}  // namespace XLQ::Data::Character
