#pragma once

#include "combat/stats/CharacterStatManager.h"
#include "data/stats/HeroAttributeSet.h"
#include "engine/time/Routine.h"

namespace XLQ::Combat {

/// A hero's stat holder. Its stats come from the loadout on its hub: properties, costume, the weapon in hand and
/// worn gear, all at full health at every ready. It swaps the weapon's part on a switch and regenerates: the first
/// heal comes 10 s after ready, then one every 5 s, until death.
///
/// In a try-weapon run the hero has a hundred times its property hit points and nothing else added, and a switch
/// changes nothing. A hub without a loadout is a programming error.
class HeroStatManager : public CharacterStatManager {
public:
    static constexpr float REGEN_INTERVAL = 5;  ///< Seconds between heals of `regen` hit points.

    void OnReady() override;
    /// Takes the old weapon's bonus off and puts `weapon`'s on. Hit points are untouched: a weapon carries attack
    /// and critical points only.
    void UpdateStatsOnSwitchWeapon(const EquipedWeaponStruct& weapon);
    void StartAutoRegenByTime();
    void StopAutoRegen();

    const EquipedWeaponStruct& EquipedWeaponParams() const { return equipedWeaponParams; }

protected:
    void OnRunOutOfHealth() override;
    void GetStatFromConfig() override;

private:
    const HeroAttributeSet& AttributeSet() const;
    Stats BaseStats() const;
    Stats WeaponBonus(WeaponType weaponType) const;
    void AddStatsFromEquipedWeaponParams(const EquipedWeaponStruct& weapon);
    void RemoveStatFromCurrentWeapon();
    Engine::Routine DoRegenRoutine();

    EquipedWeaponStruct equipedWeaponParams{};
    Engine::RoutineHandle regenRoutine;
};

}  // namespace XLQ::Combat
