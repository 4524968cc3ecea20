/*
 * Puts a hero's costume and weapon models on and switches between the weapons of its loadout.
 * Selecting a weapon only records it and updates the stage's button; SetUpWeaponModel then makes
 * the scene match the selection. It hides the models of other types and either shows the one
 * already made or loads a new one onto the costume's weapon joint. Subclasses change how a model
 * is attached and hidden by overriding the virtual steps, while the order of the steps stays here.
 */
#include "hero/model/HeroGearManager.h"

#include <stdexcept>

#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/effects/ParticleEmitter.h"
#include "hero/HeroComponentManager.h"
#include "hero/model/HeroModelFxController.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"

using namespace Engine;

namespace XLQ::Combat {

void HeroGearManager::Describe(Fields& fields) {
    fields("fxSwitchWeapon", fxSwitchWeapon);
}

void HeroGearManager::Init() {
    // The loadout lists the weapon the player chose first. Taking "the entry after the current one" here would pass
    // over a plain sword (whose every field is zero, like an empty selection) and start with another weapon.
    const auto& weapons = HeroAttributeSet().listEquipedWeapon;
    if (weapons.empty()) throw std::invalid_argument("A hero's loadout holds no weapon");
    SetSelectedWeaponParams(weapons.front());
    // The costume has to come before the weapon, since the weapon joint is found on the costume's
    // model.
    SetUpCostumeModel();
    SetUpWeaponModel();
}

void HeroGearManager::SwitchWeaponModel() {
    // The selection changes first: both the model set-up and the effect read the selected weapon.
    SelectWeaponFromEquipedList();
    SetUpWeaponModel();
    PlayFxSwitch();
}

void HeroGearManager::SetSelectedWeaponParams(const EquipedWeaponStruct& value) {
    selectedWeaponParams = value;
    // The arena's opponent shares the stage's button with the player's hero, and must leave it alone.
    if (!HeroComponentManager().IsAlly()) return;
    // The button shows the weapon after the chosen one: with a sword and a spear in the loadout,
    // choosing the sword shows the spear. Without a stage manager there is no button to update.
    if (const auto manager = Gameplay::GameplayManager::Instance())
        manager->GameController().UpdateBtnSwitchWeapon(NextWeapon(value));
}

const XLQ::HeroAttributeSet& HeroGearManager::HeroAttributeSet() {
    // The pointer is cached on first use and owns nothing, so the loadout must be set before the
    // first call and must outlive this component's use of it.
    if (!heroAttributeSet) heroAttributeSet = HeroComponentManager().AttributeSet().get();
    if (!heroAttributeSet) throw std::logic_error("A hero is dressed before the stage gives it its loadout");
    return *heroAttributeSet;
}

HeroComponentManager& HeroGearManager::HeroComponentManager() {
    if (!heroComponentManager) heroComponentManager = GetComponent<Combat::HeroComponentManager>();
    return *heroComponentManager;
}

Ref<SceneObject> HeroGearManager::WeaponModel(WeaponType type) const {
    const auto found = weaponModelsDict.find(type);
    return found == weaponModelsDict.end() ? nullptr : found->second;
}

EquipedWeaponStruct HeroGearManager::NextWeapon(const EquipedWeaponStruct& after) {
    const auto& weapons = HeroAttributeSet().listEquipedWeapon;
    const auto found = std::ranges::find(weapons, after);
    // Wraps at the end: in a loadout of three, the entry after index 2 is (2 + 1) % 3 = 0, and a
    // single weapon is followed by itself. On an empty loadout the index is 0 and `at` throws.
    const std::size_t index = found == weapons.end() ? 0 : (found - weapons.begin() + 1) % weapons.size();
    return weapons.at(index);
}

void HeroGearManager::SelectWeaponFromEquipedList() {
    SetSelectedWeaponParams(NextWeapon(selectedWeaponParams));
}

void HeroGearManager::SetUpCostumeModel() {
    const auto& set = HeroAttributeSet();
    // Hero 2 in costume 1 gives "Hero2/Skins/Skin1".
    const std::string path = fmt::format("Hero{}/Skins/Skin{}", set.heroId, set.costumeId);
    if (!Template::Exists(path)) {
        Log::Error("Fail to load model at path: {}", path);
        // `modelObject` stays null, which makes SetUpWeaponModel return early: without a costume
        // there is no joint to hold a weapon.
        return;
    }
    modelObject = Template::Load(path).Instantiate(Owner());
    Transform& model = modelObject->GetTransform();
    model.SetLocalPosition({0, 0});
    model.SetLocalScale({1, 1});
    model.SetLocalRotation(0);
    model.SetYaw(0);
    heroModelFxController = modelObject->GetComponent<HeroModelFxController>();
    // Runs after the model was instantiated under the hero, because it reads the model's parent.
    heroModelFxController->Init();
}

void HeroGearManager::SetUpWeaponModel() {
    if (!modelObject) return;
    const WeaponType selected = selectedWeaponParams.weaponType;
    // Every other type is hidden before the selected one is shown, so weapons of two types do not
    // show together. The calls look models up but must not add or remove entries while this loop
    // walks the map.
    for (const auto& [type, model] : weaponModelsDict)
        if (type != selected) EnableWeaponModelByType(type, false);
    if (weaponModelsDict.contains(selected)) {
        EnableWeaponModelByType(selected, true);
        return;
    }

    const std::string path = WeaponModelPath(selectedWeaponParams);
    if (path.empty() || !Template::Exists(path)) {
        // Nothing is recorded for the type on this path, so the next switch to it tries to load
        // again.
        Log::Error("Failed to load weapon");
        return;
    }
    PinWeaponModelToJoin(selected, Template::Load(path), heroModelFxController->WeaponJoin());
}

// A spear of star 3 gives "Spear/spear_3". A value outside the four types falls through to the
// empty path, which SetUpWeaponModel logs as a failed load.
std::string HeroGearManager::WeaponModelPath(const EquipedWeaponStruct& weapon) {
    // Only the type and the star choose the look; two weapons of one type and star look alike.
    switch (weapon.weaponType) {
        case WeaponType::Sword:
            return fmt::format("Sword/sword_{}", weapon.weaponStar);
        case WeaponType::Spear:
            return fmt::format("Spear/spear_{}", weapon.weaponStar);
        case WeaponType::Claw:
            return fmt::format("Claw/claw_{}", weapon.weaponStar);
        case WeaponType::TSwords:
            return fmt::format("TSwords/tswords_{}", weapon.weaponStar);
    }
    return {};
}

void HeroGearManager::PinWeaponModelToJoin(WeaponType weaponType, const Template& weaponTemplate, Transform& join) {
    // The model's own placement is where its grip meets the joint, so it keeps it.
    const auto model = weaponTemplate.Instantiate(join.Owner());
    // Overrides must record the model too: SetUpWeaponModel checks this map to decide between
    // showing and loading.
    weaponModelsDict[weaponType] = model;
    PinFxSwitchWpToWeapon(*model);
}

void HeroGearManager::EnableWeaponModelByType(WeaponType weaponType, bool isEnable) {
    if (const auto model = WeaponModel(weaponType))
        model->SetActive(isEnable);
    else
        Log::Error("There is no weapon equiped: {}", NameOf(weaponType));
}

void HeroGearManager::PinFxSwitchWpToWeapon(SceneObject& weapon) {
    // The switch effect is optional; a hero without one still gets its weapon.
    if (!fxSwitchWeapon) return;
    fxSwitchWeapon->Owner().SetParent(weapon);
    fxSwitchWeapon->GetTransform().SetLocalPosition({1, 1});
}

void HeroGearManager::PlayFxSwitch() {
    Vec2 offset{0, 0};
    switch (selectedWeaponParams.weaponType) {
        case WeaponType::Spear:
            offset = {0.6f, 0};
            break;  // out along the shaft, where the long weapon is
        case WeaponType::Sword:
        case WeaponType::Claw:
        case WeaponType::TSwords:
            break;
        default:
            // Thrown before the effect or the sound starts, so an unknown type plays neither.
            throw std::out_of_range("Not a weapon type");
    }
    if (fxSwitchWeapon) {
        // Moved on every switch, because showing a model made earlier does not pass through
        // PinWeaponModelToJoin and the effect would still hang on another weapon. The offset set
        // below also replaces the position given there.
        if (const auto model = WeaponModel(selectedWeaponParams.weaponType)) fxSwitchWeapon->Owner().SetParent(model);
        Transform& fx = fxSwitchWeapon->GetTransform();
        fx.SetLocalRotation(0);
        fx.SetLocalPosition(offset);
        // Stopped and cleared before playing, so that a quick second switch restarts the burst
        // without particles left from the first.
        fxSwitchWeapon->Stop();
        fxSwitchWeapon->Clear();
        fxSwitchWeapon->Play();
    }
    SoundManager::Instance().PlaySfxUI(SfxUI::Button_play);
}

}  // namespace XLQ::Combat
