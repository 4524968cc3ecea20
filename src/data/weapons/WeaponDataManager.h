#pragma once

#include "data/save/RecordManager.h"
#include "data/stats/BaseStatProperty.h"
#include "data/weapons/Weapon.h"
#include "data/weapons/WeaponType.h"

namespace XLQ::Data {

struct WeaponData final : DataObject {
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.WeaponData";
    std::string_view SerialName() const override { return SERIAL_NAME; }

    void Serialize(Engine::Serial::Members& members) override;

    std::map<WeaponType, std::vector<Character::Weapon>> weaponDictionary;  ///< Only carried by the file.
    std::map<WeaponType, Character::Weapon> weaponDict;
};

/// The player's progress with each weapon type of the catalogue. Every change saves; the screens take the costs.
class WeaponDataManager final : public RecordManager<WeaponData> {
public:
    static constexpr std::string_view WEAPON_DATA_FILE_NEW = "WeaponDataNew.binary";

    WeaponDataManager();

    /// Whether the type's record is unlocked. A type has one record, whatever the id.
    bool IsWeaponAvailable(WeaponType weaponType, int weaponId) const;
    /// Whether the story lets the player unlock the type: spear and twin swords need every star of chapter 1.
    /// With `isOpenPopup`, a refusal is explained in a notice.
    bool IsWeaponTypeUnlocked(WeaponType weaponType, bool isOpenPopup) const;
    void UnlockWeapon(WeaponType weaponType, int weaponId);

    /// Does nothing at the level cap.
    void UpgradeLevel(WeaponType weaponType);
    /// Adds a star and restarts the level at 1. Does nothing at the star cap.
    void UpgradeStar(WeaponType weaponType);
    /// For the cheat panel: unlocks the type and ignores the caps.
    void SetCheatWeaponStat(WeaponType weaponType, int star, int level);

    /// Throws `std::out_of_range` for a type that the catalogue lacks.
    Character::Weapon& GetWeapon(WeaponType weaponType);
    /// A property's value at the record's level and star.
    float GetPropStat(BaseStatProperty prop, WeaponType weaponType);
    float GetPropStatByLevel(BaseStatProperty prop, WeaponType weaponType, int level, int star) const;

private:
    bool CompleteRecord() override;
    Character::Weapon* Find(WeaponType weaponType);
};

}  // namespace XLQ::Data
