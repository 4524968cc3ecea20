/*
 * Builds a hero's stats from level, costume, weapon and gear, swaps the weapon's share on a
 * switch, and heals the hero over time. `originStats` holds the full values and `currentStats` the
 * ones in play, so weapon changes go to both while healing raises only the latter, up to the
 * former.
 */
#include "combat/stats/HeroStatManager.h"

#include <algorithm>
#include <stdexcept>

#include "combat/text/CombatEffectManager.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/util/WaitForSec.h"
#include "data/DataManager.h"
#include "data/heroes/SkinCharacterCollection.h"
#include "stage/GameplayManager.h"

namespace XLQ::Combat {

namespace {

bool IsTryWeapon() {
    return Gameplay::GameplayManager::GameMode() == GameMode::TryWeapon;
}

}  // namespace

const HeroAttributeSet& HeroStatManager::AttributeSet() const {
    if (!componentManager || !componentManager->AttributeSet())
        throw std::logic_error("the hero at " + Owner().Path() + " has no loadout");
    return *componentManager->AttributeSet();
}

Stats HeroStatManager::BaseStats() const {
    const HeroAttributeSet& set = AttributeSet();
    return Data::DataManager::GetBaseStatsFromHeroProperties(set.heroId, set.baseStatsLevel);
}

// Worked out afresh from the equipped list at each call, so the list must not change between
// adding a weapon's bonus and removing it.
Stats HeroStatManager::WeaponBonus(WeaponType weaponType) const {
    return Data::DataManager::GetBonusStatsFromEquipedWeapon(AttributeSet().listEquipedWeapon, weaponType);
}

void HeroStatManager::GetStatFromConfig() {
    const HeroAttributeSet& set = AttributeSet();
    const Stats base = BaseStats();
    originStats = {};
    originStats.AddStatFromOther(base);

    if (IsTryWeapon()) {
        // A try-out is about the weapon, not the player's progress: a sturdy hero with nothing added.
        currentStats = originStats;
        // A base of 120 hp gives 12000 in both sets; the other stats stay at base.
        originStats.hp = currentStats.hp = base.hp * 100;
        return;
    }

    const auto& ratios =
        ConfigAssetRegistry::CostumeCharacterCollection()->GetCostumeBonuses(set.heroId, set.costumeId);
    // The costume and gear bonuses are both worked out from `base`, not from the running total, so
    // neither builds on the other.
    originStats.AddStatFromOther(Data::DataManager::GetBonusStatsFromBonusRatio(base, ratios));
    originStats.AddStatFromOther(WeaponBonus(equipedWeaponParams.weaponType));
    originStats.AddStatFromOther(Data::DataManager::GetBonusStatsFromGears(base, set.equipedGearData));
    // This also refills the hero: health lost before the call is forgotten.
    currentStats = originStats;
}

void HeroStatManager::UpdateStatsOnSwitchWeapon(const EquipedWeaponStruct& weapon) {
    // A try-out never had a weapon bonus added, so there is none to take off.
    if (IsTryWeapon()) return;
    // Must come first, since the next call overwrites `equipedWeaponParams`, which tells whose
    // bonus to remove.
    RemoveStatFromCurrentWeapon();
    AddStatsFromEquipedWeaponParams(weapon);
}

void HeroStatManager::RemoveStatFromCurrentWeapon() {
    const Stats bonus = WeaponBonus(equipedWeaponParams.weaponType);
    originStats.RemoveStatFromOther(bonus);
    currentStats.RemoveStatFromOther(bonus);
}

void HeroStatManager::AddStatsFromEquipedWeaponParams(const EquipedWeaponStruct& weapon) {
    equipedWeaponParams = weapon;
    const Stats bonus = WeaponBonus(weapon.weaponType);
    originStats.AddStatFromOther(bonus);
    currentStats.AddStatFromOther(bonus);
}

void HeroStatManager::OnReady() {
    CharacterStatManager::OnReady();
    StartAutoRegenByTime();
}

void HeroStatManager::OnRunOutOfHealth() {
    CharacterStatManager::OnRunOutOfHealth();
    // The routine does not check for death, so left running it would lift a dead hero's hp from 0
    // again.
    StopAutoRegen();
}

void HeroStatManager::StartAutoRegenByTime() {
    // Stopping first keeps a single routine alive; a second `OnReady` would otherwise heal twice
    // per interval.
    StopAutoRegen();
    // A hero readied on an inactive object (before its spawn has switched it on) starts healing once it is shown.
    if (Owner().IsActive()) regenRoutine = StartRoutine(DoRegenRoutine());
}

void HeroStatManager::StopAutoRegen() {
    regenRoutine.Stop();
    regenRoutine = {};
}

Engine::Routine HeroStatManager::DoRegenRoutine() {
    co_await WaitForSec::Wait(REGEN_INTERVAL);
    // The second wait delays only the first heal: it comes two intervals after the start, later
    // ones a single interval apart.
    co_await WaitForSec::Wait(REGEN_INTERVAL);
    for (;;) {
        if (currentStats.hp < originStats.hp) {
            // At 95 of 100 hp with a regen of 8, hp becomes 100 while the text says 8.
            currentStats.hp = std::min(currentStats.hp + currentStats.regen, originStats.hp);
            RaiseHealthChanged();
            // The text tells the hero's regeneration, even when less than that fitted under the maximum.
            CombatEffectManager::InvokeCharacterGetHeal(*componentManager, int(currentStats.regen));
        }
        // Outside the `if` on purpose: at full health the loop must still suspend, or it would
        // spin forever.
        co_await WaitForSec::Wait(REGEN_INTERVAL);
    }
}

}  // namespace XLQ::Combat
