/*
 * Keeps one progress record per weapon type and answers questions about unlocking, level, star and
 * stats. Changes edit the record in place and then save, even when a cap or an absent record left
 * nothing to change. CompleteRecord adds a record for catalogue types that have none, which the
 * lookups here depend on. A stat joins the record's level and star with the catalogue's curves.
 */
#include "data/weapons/WeaponDataManager.h"

#include <fmt/core.h>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameConfig.h"
#include "data/DataManager.h"
#include "data/save/DataLinks.h"
#include "data/story/StoryDataManager.h"
#include "data/weapons/WeaponCollection.h"

namespace XLQ::Data {

using Character::Weapon;

void WeaponData::Serialize(Engine::Serial::Members& members) {
    members("weaponDictionary", weaponDictionary).AddedLater("weaponDict", weaponDict);
}

WeaponDataManager::WeaponDataManager() : RecordManager(WEAPON_DATA_FILE_NEW, "WeaponData Error: ") {}

bool WeaponDataManager::IsWeaponAvailable(WeaponType weaponType, int /*weaponId*/) const {
    const auto found = record.weaponDict.find(weaponType);
    // A type without a record counts as locked. The search is written out because Find is not
    // const.
    return found != record.weaponDict.end() && found->second.IsAvailable();
}

bool WeaponDataManager::IsWeaponTypeUnlocked(WeaponType weaponType, bool isOpenPopup) const {
    // Relies on the enumerators' order; a type declared after TSwords would be refused until this
    // bound moves.
    if (weaponType < WeaponType::Sword || weaponType > WeaponType::TSwords) throw std::out_of_range("weaponType");
    if (weaponType == WeaponType::Sword || weaponType == WeaponType::Claw) return true;

    constexpr int ALL_STARS = GameConfig::STAGE_PER_CHAPTER * GameConfig::MAX_STAR_PER_STAGE;
    if (DataManager::Instance().StoryDataManager().GetChapterPoint(1) == ALL_STARS) return true;
    if (isOpenPopup)
        Engine::GetSystem<DataLinks>().showNotice("", fmt::format("在第一章中获得 {0} 星星来解锁。", ALL_STARS));
    return false;
}

void WeaponDataManager::UnlockWeapon(WeaponType weaponType, int /*weaponId*/) {
    // An absent record is passed over without an error, unlike in GetWeapon.
    if (Weapon* weapon = Find(weaponType)) weapon->SetIsAvailable(true);
    SaveData();
    Engine::GetSystem<DataLinks>().logEvent("UnlockSpear");
}

void WeaponDataManager::UpgradeLevel(WeaponType weaponType) {
    Weapon* weapon = Find(weaponType);
    // Level 19 becomes 20; at 20 the record stays as it is.
    if (weapon && weapon->Level() < WeaponConfig::MAX_LEVEL_CAP) weapon->SetLevel(weapon->Level() + 1);
    SaveData();
}

void WeaponDataManager::UpgradeStar(WeaponType weaponType) {
    Weapon* weapon = Find(weaponType);
    // Star 3 at level 20 becomes star 4 at level 1, and a further call changes nothing. The level
    // reached so far is not checked here, so that condition is the caller's to keep.
    if (weapon && weapon->Star() < WeaponConfig::MAX_STAR_CAP) {
        weapon->SetLevel(1);
        weapon->SetStar(weapon->Star() + 1);
    }
    SaveData();
}

void WeaponDataManager::SetCheatWeaponStat(WeaponType weaponType, int star, int level) {
    Weapon& weapon = GetWeapon(weaponType);
    weapon.SetIsAvailable(true);
    weapon.SetStar(star);
    weapon.SetLevel(level);
    SaveData();
}

// Gives the live record, not a copy: a change made through the reference reaches the file only
// with a later SaveData.
Weapon& WeaponDataManager::GetWeapon(WeaponType weaponType) {
    Weapon* weapon = Find(weaponType);
    if (!weapon) throw std::out_of_range("not exist weapon");
    return *weapon;
}

float WeaponDataManager::GetPropStat(BaseStatProperty prop, WeaponType weaponType) {
    const Weapon& weapon = GetWeapon(weaponType);
    return GetPropStatByLevel(prop, weaponType, weapon.Level(), weapon.Star());
}

float WeaponDataManager::GetPropStatByLevel(BaseStatProperty prop, WeaponType weaponType, int level, int star) const {
    // The curves are those of the type's weapon 0, whatever weapon id the record holds.
    const WeaponConfig& config = ConfigAssetRegistry::WeaponCollection()->GetWeaponConfig(weaponType, 0);
    return config.GetPropertyStatByLevel(prop, level, star);
}

// Gives each type without a record one made from its first listed weapon, and leaves existing
// progress alone. For a type with weapons 0, 1 and 2 and no record, weapon 0 creates it, then Find
// succeeds for weapon 1 and the loop ends. This needs each weapon to carry the same type as the
// entry that lists it.
bool WeaponDataManager::CompleteRecord() {
    for (const WeaponTypeConfig& type : ConfigAssetRegistry::WeaponCollection()->ListWeaponTypeConfigs()) {
        for (const WeaponConfig& config : type.WeaponConfigs()) {
            if (Find(type.WeaponType())) break;
            Weapon weapon = WeaponCollection::CreateWeaponFromConfig(config);
            weapon.SetIsAvailable(config.IsUnlockByDefault());
            record.weaponDict.try_emplace(config.WeaponType(), std::move(weapon));
        }
    }
    return true;
}

Weapon* WeaponDataManager::Find(WeaponType weaponType) {
    const auto found = record.weaponDict.find(weaponType);
    return found == record.weaponDict.end() ? nullptr : &found->second;
}

}  // namespace XLQ::Data
