#pragma once

#include <map>
#include <string>

#include "data/stats/HeroAttributeSet.h"
#include "engine/content/Template.h"

namespace Engine {
class ParticleEmitter;
}

namespace XLQ::Combat {

class HeroComponentManager;
class HeroModelFxController;

/// Dresses a hero: puts the costume of its loadout under the hero's root, carries the model of the weapon in hand on
/// the costume's weapon joint, cycles through the loadout's weapons and shows each switch.
///
/// The stage calls `Init` once, after it has given the hub its team and loadout and before the hero is woken. A stage
/// makes at most one model per weapon type; switching back to a type shows the model it made before.
class HeroGearManager : public Engine::Component {
public:
    /// `fxSwitchWeapon`: the particle effect of a switch.
    void Describe(Engine::Fields& fields) override;

    /// Selects the loadout's first weapon, then puts on the costume and that weapon.
    void Init();
    /// Selects the loadout's next weapon (cyclically), shows its model and plays the switch effect.
    void SwitchWeaponModel();

    const EquipedWeaponStruct& SelectedWeaponParams() const { return selectedWeaponParams; }
    /// Also shows the weapon that would come next on the stage's switch button, for the player's own hero only.
    void SetSelectedWeaponParams(const EquipedWeaponStruct& value);

    const XLQ::HeroAttributeSet& HeroAttributeSet();
    Combat::HeroComponentManager& HeroComponentManager();
    /// The costume; null when its template is missing.
    Engine::Ref<Engine::SceneObject> ModelObject() const { return modelObject; }
    /// The model made for a weapon type; null before the type was first selected.
    Engine::Ref<Engine::SceneObject> WeaponModel(WeaponType type) const;

protected:
    virtual void SetUpWeaponModel();
    virtual void PlayFxSwitch();
    virtual void EnableWeaponModelByType(WeaponType weaponType, bool isEnable);
    virtual void PinWeaponModelToJoin(WeaponType weaponType, const Engine::Template& weaponTemplate,
                                      Engine::Transform& join);
    virtual void PinFxSwitchWpToWeapon(Engine::SceneObject& weapon);

    /// The template path of a weapon model: "Sword/sword_" and the like, followed by the star. Empty for no type.
    static std::string WeaponModelPath(const EquipedWeaponStruct& weapon);

    std::map<WeaponType, Engine::Ref<Engine::SceneObject>> weaponModelsDict;

private:
    /// The entry after the selected one in the loadout, cyclically; the first when none equals it.
    EquipedWeaponStruct NextWeapon(const EquipedWeaponStruct& after);
    void SelectWeaponFromEquipedList();
    void SetUpCostumeModel();

    const XLQ::HeroAttributeSet* heroAttributeSet = nullptr;
    Engine::Ref<Combat::HeroComponentManager> heroComponentManager;
    Engine::Ref<Engine::SceneObject> modelObject;
    Engine::Ref<HeroModelFxController> heroModelFxController;
    Engine::Ref<Engine::ParticleEmitter> fxSwitchWeapon;
    EquipedWeaponStruct selectedWeaponParams;
};

}  // namespace XLQ::Combat
