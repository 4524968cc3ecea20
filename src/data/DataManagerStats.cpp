/*
 * Turns the player's records into a loadout, and a loadout into combat stats.
 * GetPlayerHeroAttributeSet is the step that reads the save managers; the calculation after it
 * needs only the set and the catalogues, so it works for a loadout from elsewhere too. The hero's
 * properties give the base, and costume, weapon in hand and gear are added to it. Costume and gear
 * bonuses are both worked out from that base and not from the running sum, so one does not raise
 * the other.
 */
#include <algorithm>

#include "core/config/ConfigAssetRegistry.h"
#include "data/DataManager.h"
#include "data/heroes/HeroConfig.h"
#include "data/heroes/HeroDataManager.h"
#include "data/heroes/SkinCharacterCollection.h"
#include "data/heroes/SkinCharacterDataManager.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/stats/PropertyStatUtils.h"
#include "data/weapons/WeaponCollection.h"
#include "data/weapons/WeaponDataManager.h"
#include "online/arena/PvpDataManager.h"

namespace XLQ::Data {

using Combat::Stats;

PlayerResourceManager& DataManager::PlayerResourceManager() {
    return ManagerOf<Data::PlayerResourceManager>();
}

Character::HeroDataManager& DataManager::HeroDataManager() {
    return ManagerOf<Character::HeroDataManager>();
}

SkinCharacterDataManager& DataManager::SkinCharDataManager() {
    return ManagerOf<SkinCharacterDataManager>();
}

Online::PvpDataManager& DataManager::PvpDataManager() {
    return Online::PvpDataManager::Instance();
}

HeroAttributeSet DataManager::GetPlayerHeroAttributeSet(int heroId) {
    // Resolved before anything else, so the config, the record and the returned set all speak of
    // the same hero. With -1 and hero 3 selected, the set carries heroId 3.
    if (heroId < 0) heroId = HeroDataManager().GetSelectedHeroId();
    const HeroConfig& config = HeroConfig::Of(heroId);
    Character::HeroData& hero = HeroDataManager().GetHeroDataById(heroId);

    HeroAttributeSet set;
    set.heroId = heroId;
    set.costumeId = hero.SelectedCostumeId();
    set.defaultWeaponType = hero.SelectedWeaponType();

    auto& weapons = WeaponDataManager();
    const auto carry = [&](WeaponType type) {
        const auto& weapon = weapons.GetWeapon(type);
        set.listEquipedWeapon.push_back({type, hero.SelectedWeaponId(), weapon.Star(), weapon.Level()});
    };
    // The weapon in hand goes in first and without an unlock test; the loop then skips its type so
    // that it is not listed twice. With A in hand, A, B and C usable and C locked, the list is A,
    // B.
    carry(set.defaultWeaponType);
    for (const WeaponType type : config.UsableWeaponTypes())
        if (type != set.defaultWeaponType && weapons.IsWeaponTypeUnlocked(type, false)) carry(type);

    for (const auto property : ALL_BASE_STAT_PROPERTIES)
        set.baseStatsLevel.push_back({property, hero.GetPropertyLevel(property)});
    // An empty slot is left out of the set instead of being stored as null, as
    // GetBonusStatsFromGears dereferences each entry without a test.
    for (const GearType slot : ALL_GEAR_TYPES)
        if (auto gear = hero.GetEquipedGearBySlot(slot)) set.AddEquipedGearBySlot(slot, std::move(gear));
    return set;
}

Stats DataManager::CalculateStatsFromHeroAttributeSet(const HeroAttributeSet& attributeSet) {
    const auto& costumeBonuses = ConfigAssetRegistry::CostumeCharacterCollection()->GetCostumeBonuses(
        attributeSet.heroId, attributeSet.costumeId);
    const Stats base = GetBaseStatsFromHeroProperties(attributeSet.heroId, attributeSet.baseStatsLevel);

    Stats sum = base;
    sum.AddStatFromOther(GetBonusStatsFromBonusRatio(base, costumeBonuses));
    sum.AddStatFromOther(
        GetBonusStatsFromEquipedWeapon(attributeSet.listEquipedWeapon, attributeSet.defaultWeaponType));
    // Takes base, not sum. On a base of 100, two gear ratios of 0.1 and 0.2 add 10 and 20 for 130;
    // applied one on top of the other they would give 132.
    sum.AddStatFromOther(GetBonusStatsFromGears(base, attributeSet.equipedGearData));
    return sum;
}

int DataManager::CalculateCpFromAttributeSet(const HeroAttributeSet& attributeSet) {
    return CalculateStatsFromHeroAttributeSet(attributeSet).CalculateCpFromStats();
}

Stats DataManager::GetBaseStatsFromHeroProperties(int heroId,
                                                  const std::vector<BaseStatPropertyLevel>& propertiesLevel) {
    const HeroPropertyConfig& curves = HeroConfig::Of(heroId).PropertyConfig();
    Stats stats;
    // A property missing from the list keeps the value of a fresh Stats, and one listed twice
    // takes its last level, since the value is assigned and not added.
    for (const auto& [property, level] : propertiesLevel) {
        float& stat = stats[property];
        stat = curves.GetPropertyStatLevel(property, level,
                                           Utilities::PropertyStatUtils::GetMaxPropertyLevelAtLevel(level));
    }
    return stats;
}

Stats DataManager::GetBonusStatsFromBonusRatio(const Stats& baseStats,
                                               const std::vector<BonusStatByRatio>& bonusStatByRatios) {
    // The bonuses are applied to a copy of the base, and the base is then taken away again. A stat
    // raised from 200 to 230 is returned as 30, so the caller can add it to a sum that already
    // holds the base.
    Stats stats = baseStats;
    for (const auto& bonus : bonusStatByRatios) stats.GetBonusByRatio(bonus);
    stats.RemoveStatFromOther(baseStats);
    return stats;
}

Stats DataManager::GetBonusStatsFromEquipedWeapon(const std::vector<EquipedWeaponStruct>& equipedWeaponStructs,
                                                  WeaponType defaultWeaponType) {
    // Only the entry of the type in hand counts; other carried weapons add nothing to the sum. If
    // a type is listed twice, the first entry is used.
    const auto held = std::ranges::find(equipedWeaponStructs, defaultWeaponType, &EquipedWeaponStruct::weaponType);
    // A loadout without that weapon is no error and gets a blank bonus.
    if (held == equipedWeaponStructs.end()) return {};
    const auto& config = ConfigAssetRegistry::WeaponCollection()->GetWeaponConfig(held->weaponType, held->weaponId);
    // These stats depend on star and level alone, which is why this term takes no baseStats.
    return config.GetWeaponStatByLevel(held->weaponStar, held->weaponLevel);
}

Stats DataManager::GetBonusStatsFromGears(const Stats& baseStats, const GearBySlot& gearItemDatas) {
    Stats bonus;
    for (const auto& [slot, gear] : gearItemDatas)
        for (const auto& stat : gear->GetAllStats())
            bonus.AddStatFromOther(GetBonusStatsFromAttributeStat(baseStats, stat));
    return bonus;
}

Stats DataManager::GetBonusStatsFromAttributeStat(const Stats& baseStats, const AttributeStat& attributeStat) {
    // Unpacked by position: the members of AttributeStat must stay in the order type, valueType,
    // value.
    const auto [type, valueType, value] = attributeStat;
    const float base = baseStats.GetStatByType(type);
    Stats bonus;
    // A Specific value of 25 adds 25 whatever the base. Any other value type is a ratio: 0.5 on a
    // base of 200 adds 100, and on a base of 0 it adds nothing.
    bonus.ChangeStatByType(type, valueType == ValueType::Specific ? value : value * base);
    return bonus;
}

}  // namespace XLQ::Data
