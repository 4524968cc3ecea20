/*
 * Stands between the game and the heroes' records: a change goes to the HeroData of the given hero
 * and is then saved, while a read goes straight to the record. Lookups by id use Hero, whose map
 * index adds a blank record for an unknown id, so even a read can make the map grow. Prices, stat
 * curves and costume bonuses come from the configs, and the player's stock from the DataManager.
 */
#include "data/heroes/HeroDataManager.h"

#include <algorithm>

#include "core/config/ConfigAssetRegistry.h"
#include "data/DataManager.h"
#include "data/heroes/HeroConfig.h"
#include "data/heroes/HeroId.h"
#include "data/heroes/PropertyUpgradeConfig.h"
#include "data/heroes/SkinCharacterCollection.h"
#include "data/resources/PlayerResourceManager.h"

namespace XLQ::Data::Character {

using Combat::Stats;

// Throws for a hero without a config. Property levels stay empty and the cap keeps its initial
// value of 5; the rest of the starting state comes from the config.
HeroData HeroDataManager::CreateHeroDataInstance(int heroId) {
    const HeroConfig& config = HeroConfig::Of(heroId);
    HeroData hero;
    hero.SelectWeapon(config.DefaultWeaponType(), config.DefaultWeaponId());
    hero.SelectCostume(config.DefaultSkinId());
    hero.SetIsUnlocked(config.DefaultUnlock());
    return hero;
}

void HeroDataManager::InitFreshRecord() {
    for (const int heroId : ALL_HERO_IDS) Hero(heroId) = CreateHeroDataInstance(heroId);
}

bool HeroDataManager::ValidateHeroDefaultLockStatus() {
    bool isChanged = false;
    for (const int heroId : ALL_HERO_IDS) {
        // Works in one direction: a hero who is already unlocked is left so, even if the config
        // does not give them away.
        if (Hero(heroId).IsUnlocked() || !HeroConfig::Of(heroId).DefaultUnlock()) continue;
        Hero(heroId).SetIsUnlocked(true);
        isChanged = true;
    }
    return isChanged;
}

std::vector<int> HeroDataManager::GetAllHeroId() const {
    std::vector<int> ids;
    for (const auto& [heroId, hero] : record.heroDict) ids.push_back(heroId);
    return ids;
}

// Stores the id as given, without testing that the hero is unlocked or has a record.
void HeroDataManager::SelectHero(int heroId) {
    record.selectedHero = heroId;
    SaveData();
}

void HeroDataManager::UnlockCharacter(int heroId) {
    Hero(heroId).SetIsUnlocked(true);
    SaveData();
}

// Neither the cap nor the price is tested or charged here, so both have to be settled before the
// call.
void HeroDataManager::LevelUpProperty(BaseStatProperty property, int heroId) {
    Hero(heroId).LevelUpProperty(property);
    SaveData();
}

void HeroDataManager::RaiseMaxLevelProperty(int heroId) {
    Hero(heroId).RaiseMaxLevelProperty();
    SaveData();
}

bool HeroDataManager::IsAvailableToUpgrade(int heroId) {
    const auto& prices = *ConfigAssetRegistry::PropertyUpgradeConfig();
    const auto& stock = DataManager::Instance().PlayerResourceManager();
    const auto owns = [&](const AssetStruct& price) { return stock.IsAssetAvailable(price, false); };

    HeroData& hero = Hero(heroId);
    const int cap = hero.MaxPropertyLevel();
    const auto canLevelUp = [&](BaseStatProperty property) {
        const int level = hero.GetPropertyLevel(property);
        // The gold price goes by the level being bought, the two materials by the cap. At level 5
        // under a cap of 10, gold is priced for 6, which is still the first tier, while the
        // materials are already one step up. At level 9 gold is priced for 10 and takes that step
        // too. The level test comes first, so a capped property asks for no prices.
        return level < cap && owns(prices.GetAssetUpgradeRequire(property, level, level + 1)) &&
               owns(prices.GetChaosMaterialNeed(level, cap)) && owns(prices.GetMaterialNeed(property, level, cap));
    };
    // The levels are read first: that enters them in the record, without which a new hero would pass the cap test.
    return std::ranges::any_of(ALL_BASE_STAT_PROPERTIES, canLevelUp) ||
           (hero.IsAvailableToRaiseMaxLevelProperty() && owns(prices.GetAssetRaiseMaxLevelRequire(cap)));
}

void HeroDataManager::SelectWeaponToUse(int heroId, WeaponType weaponType, int weaponId) {
    Hero(heroId).SelectWeapon(weaponType, weaponId);
    SaveData();
}

void HeroDataManager::EquipCostume(int heroId, int costumeId) {
    Hero(heroId).SelectCostume(costumeId);
    SaveData();
}

// The worn costume has to be in the catalogue, otherwise the lookup throws. The reference points
// into the collection and is not a copy.
const std::vector<BonusStatByRatio>& HeroDataManager::GetBonusStatByRatios(int heroId) {
    return ConfigAssetRegistry::CostumeCharacterCollection()->GetCostumeBonuses(heroId, GetSelectedCostumeId(heroId));
}

// HeroData refuses the piece if the slot is taken, and this method does not report that to its
// caller. To swap gear, call UnequipGearBySlot first.
void HeroDataManager::EquipGear(GearItem equipedGear, int heroId) {
    Hero(heroId).EquipGear(std::move(equipedGear));
    SaveData();
}

void HeroDataManager::UnequipGearBySlot(GearType slotType, int heroId) {
    Hero(heroId).UnequipGearBySlot(slotType);
    SaveData();
}

void HeroDataManager::ChangeCurrentEquipedGearLevelData(GearType slotType, int newLevel, int newExp, int heroId) {
    Hero(heroId).ChangeCurrentEquipedGearLevelData(slotType, newLevel, newExp);
    SaveData();
}

Stats HeroDataManager::GetHeroStats(int heroId) {
    const HeroPropertyConfig& curves = HeroConfig::Of(heroId).PropertyConfig();
    HeroData& hero = Hero(heroId);
    Stats stats;
    // Reading the levels also enters missing properties in the record at 0, so afterwards the cap
    // test counts all six.
    for (const auto property : ALL_BASE_STAT_PROPERTIES)
        stats[property] =
            curves.GetPropertyStatLevel(property, hero.GetPropertyLevel(property), hero.MaxPropertyLevel());
    return stats;
}

Stats HeroDataManager::GetCalculateStatsFromGears(const Stats& originStats, const GearBySlot& gearItemDatas) {
    Stats stats = originStats;
    // Each bonus is worked out from originStats, not from the running sum, so bonuses don't
    // compound: two bonuses of 10% on an attack of 100 would give 120, not 121. Each gear pointer
    // has to be set, as it is followed without a test.
    for (const auto& [slot, gear] : gearItemDatas)
        for (const auto& stat : gear->GetAllStats())
            stats.AddStatFromOther(DataManager::GetBonusStatsFromAttributeStat(originStats, stat));
    return stats;
}

}  // namespace XLQ::Data::Character
