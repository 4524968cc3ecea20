#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/resources/AssetStruct.h"
#include "data/stats/BaseStatProperty.h"
#include "data/stats/HeroAttributeSet.h"
#include "data/weapons/WeaponType.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

class WeaponConfig;
class WeaponTypeConfig;

namespace Engine {
class Button;
class Toggle;
class UiImage;
class UiRect;
class UiText;
}  // namespace Engine

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Entry::Weapon {

class BtnSelectWeaponType;
class StatWeaponDisplayComponent;
class WeaponSkillInfoPanel;

/// The weapon page: the hero's weapon types, the chosen one's picture, stats and skill, and the buttons that equip,
/// unlock, level up and star up that weapon. It reads everything again from the records each time it is shown; the
/// records save themselves, and each change of combat power is announced.
///
/// A level runs to `MAX_LEVEL` within a star; at that level the upgrade raises the star instead, up to `MAX_STAR`.
/// A star-up covers the screen and holds all input for two seconds while it celebrates.
class WeaponUpgrade final : public Engine::Component {
public:
    static constexpr int MAX_LEVEL = 20, MAX_STAR = 4;
    static constexpr int TRY_OUT_TOWER_LEVEL = 3;
    static constexpr std::string_view UPGRADE = "UPGRADE", RAISE_UP = "RAISE UP", MAX = "MAX";
    static constexpr std::string_view UPGRADE_FAILED = "Upgrade failed. Not enough resources!";
    static constexpr std::string_view STAT_AFTER = "<color=orange>{0}</color> <color=green>(+{1})</color>";
    static constexpr std::string_view STAT_MAX = "<color=orange>(MAX)</color>";
    static constexpr std::string_view MATERIAL = "<color={2}>{0}</color>/{1}";

    void Describe(Engine::Fields& fields) override;

    void SetActive(bool isActive);
    WeaponType SelectedWeaponType() const { return selectedWeaponType; }
    void SetSelectedWeaponType(WeaponType value);
    int SelectedWeaponId() const { return selectedWeaponId; }
    void SetSelectedWeaponId(int value);

    /// A type button was pressed: the index is the type's place among the hero's usable types.
    void OnSelectWeaponIndex(int index);
    void EquipWeapon();
    void UnlockWeapon();
    void UpgradeWeaponBtnClick();
    /// The two tabs of the details sheet: the upgrade shows while its tab is on, the skill otherwise.
    void SwitchWeaponUpgradePanel(bool isOn);
    void SwitchWeaponSkillPanel(bool isOn);
    bool IsSkillPageShown() const;
    /// Asks, then starts a short tower run with every usable type at its highest star and level.
    void TrySelectedWeapon();
    /// The try-out's loadout: the chosen type first and in hand, then the hero's other types, all at their best.
    XLQ::HeroAttributeSet TryOutLoadout() const;

    /// What the page shows, for tests and the driver.
    const std::string& UpgradeLabel() const;
    const std::vector<WeaponType>& ListWeaponTypes() const { return listWeaponTypes; }
    BtnSelectWeaponType& TypeButton(int index) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void SetUpButtons();
    void ShowSelectedWeaponInfo();
    /// Turns the details sheet to its skill tab or to its upgrade tab.
    void ShowSheet(bool skill);
    void DisplayUpgradeInfo();
    void DisplayMatterialNeed(const std::vector<XLQ::Data::AssetStruct>& materials);
    void DisplayUpgradePropertyDetail(BaseStatProperty property, StatWeaponDisplayComponent& row, bool isMax);
    void ShowPrice(const XLQ::Data::AssetStruct& price);
    /// Tests every material and then, only when they are all there, the price; each short one is announced.
    bool CanPay(const std::vector<XLQ::Data::AssetStruct>& materials, const XLQ::Data::AssetStruct& price) const;
    bool CanAfford(const std::vector<XLQ::Data::AssetStruct>& materials, const XLQ::Data::AssetStruct& price) const;
    void Pay(const std::vector<XLQ::Data::AssetStruct>& materials, const XLQ::Data::AssetStruct& price);
    void LevelUp();
    void StarUp();
    Engine::Routine StarEffect();
    void AnnounceCp() const;

    const WeaponConfig& Config() const;

    // The weapon.
    Engine::Ref<Engine::UiImage> weaponImage;
    Engine::Ref<Engine::UiText> txtWeaponName, txtWeaponLevel;
    Engine::Ref<Engine::SceneObject> btnEquip, equipedMark, btnUnlock, lockNote, btnTryWeapon;
    Engine::Ref<XLQ::UI::AssetSlotView> unlockPrice;
    Engine::Ref<Engine::UiText> txtLockNote;
    // The type buttons.
    std::vector<Engine::Ref<BtnSelectWeaponType>> listBtnSelectWeaponType;
    Engine::Ref<Engine::UiRect> highlight;
    Engine::Ref<WeaponSkillInfoPanel> weaponSkillInfoPanel;
    // The details sheet's two tabs and what each shows.
    Engine::Ref<Engine::SceneObject> weaponUpgradeInfoPanel, skillInfoPanel;
    Engine::Ref<Engine::Toggle> toggleUpgrade, toggleSkill;
    Engine::Ref<StatWeaponDisplayComponent> weaponDmgDisplay, weaponCritChanceDisplay, weaponCritDamageDisplay;
    // The upgrade preview.
    Engine::Ref<Engine::UiText> txtWeaponLevelBefore, txtWeaponLevelAfter;
    Engine::Ref<Engine::UiImage> avaBefore, avaAfter, bgAvaBefore, bgAvaAfter, arrowImg;
    std::vector<Engine::Sprite> listBgAvatarByStar;
    Engine::Ref<Engine::SceneObject> materialGroupView, previewGroup;
    std::vector<Engine::Ref<XLQ::UI::AssetSlotView>> materialSlots;
    // The upgrade button: its label, the price beside it and a red dot while the player can pay.
    Engine::Ref<Engine::SceneObject> btnUpgradeStat;
    Engine::Ref<Engine::UiText> btnUpgradeLabel;
    Engine::Ref<Engine::SceneObject> upgradePrice, upgradeDot;
    Engine::Ref<Engine::UiImage> upgradePriceIcon;
    Engine::Ref<Engine::UiText> upgradePriceValue;
    // The celebrations.
    Engine::Ref<Engine::SceneObject> fxLevelUp, fxStarUpgrade, coverUpgradeImage;

    WeaponType selectedWeaponType = WeaponType::Sword;
    int selectedWeaponId = 0;
    std::vector<WeaponType> listWeaponTypes;
    int selectedHeroId = 0;
    bool listenersSet = false;
};

}  // namespace XLQ::Entry::Weapon
