#pragma once

#include <vector>

#include "data/heroes/CharacterData.h"
#include "data/save/RecordManager.h"
#include "data/stats/Stats.h"

namespace XLQ::Data::Character {

/// Keeps the heroes' records and saves each change. The rules are HeroData's. A hero who has no record is given a
/// blank one when first asked for.
class HeroDataManager final : public RecordManager<CharacterData> {
public:
    static constexpr std::string_view CHARACTER_DATA_FILE = "CharacterData.binary";

    HeroDataManager() : RecordManager(CHARACTER_DATA_FILE, "CharacterData Error: ") {}

    /// The record that a new player has of that hero.
    static HeroData CreateHeroDataInstance(int heroId);
    /// A change made through it is written with the next save.
    HeroData& GetHeroDataById(int heroId) { return Hero(heroId); }
    std::vector<int> GetAllHeroId() const;

    int GetSelectedHeroId() const { return record.selectedHero; }
    void SelectHero(int heroId);
    void UnlockCharacter(int heroId);

    int GetPropertyLevel(BaseStatProperty property, int heroId) { return Hero(heroId).GetPropertyLevel(property); }
    void LevelUpProperty(BaseStatProperty property, int heroId);
    int GetMaxPropertyLevel(int heroId) { return Hero(heroId).MaxPropertyLevel(); }
    bool IsAvailableToRaiseMaxLevelProperty(int heroId) { return Hero(heroId).IsAvailableToRaiseMaxLevelProperty(); }
    void RaiseMaxLevelProperty(int heroId);
    /// Whether the player can pay for any level-up or cap raise that is open to this hero: the red dot's test.
    bool IsAvailableToUpgrade(int heroId);

    WeaponType GetSelectedWeaponType(int heroId) { return Hero(heroId).SelectedWeaponType(); }
    int GetSelectedWeaponId(int heroId) { return Hero(heroId).SelectedWeaponId(); }
    void SelectWeaponToUse(int heroId, WeaponType weaponType, int weaponId);

    int GetSelectedCostumeId(int heroId) { return Hero(heroId).SelectedCostumeId(); }
    void EquipCostume(int heroId, int costumeId);
    /// The bonuses of the worn costume.
    const std::vector<BonusStatByRatio>& GetBonusStatByRatios(int heroId);

    GearItem GetEquipedGearBySlot(GearType slotType, int heroId) { return Hero(heroId).GetEquipedGearBySlot(slotType); }
    void EquipGear(GearItem equipedGear, int heroId);
    void UnequipGearBySlot(GearType slotType, int heroId);
    void ChangeCurrentEquipedGearLevelData(GearType slotType, int newLevel, int newExp, int heroId);

    /// The six properties as the menus show them, under the stored cap.
    Combat::Stats GetHeroStats(int heroId);
    /// `originStats` with the gear's bonuses added.
    static Combat::Stats GetCalculateStatsFromGears(const Combat::Stats& originStats, const GearBySlot& gearItemDatas);

private:
    void InitFreshRecord() override;
    bool CompleteRecord() override { return ValidateHeroDefaultLockStatus(); }
    /// Unlocks the heroes whom the configs give away, and tells whether any was locked.
    bool ValidateHeroDefaultLockStatus();

    HeroData& Hero(int heroId) { return record.heroDict[heroId]; }
};

}  // namespace XLQ::Data::Character
