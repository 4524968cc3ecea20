#pragma once

#include <map>

#include "data/stats/BaseStatProperty.h"
#include "engine/scene/Component.h"

class CpUpdateEvent;

namespace Engine {
class UiText;
}

namespace XLQ::Entry {
class EntryModelController;
}

namespace XLQ::Entry::Character {

class AllStatsPanel;
class BtnUpgradeStat;
class PropertyButton;
class PropertyInfo;
class PropertyMaterialGroupView;

/// The hero page: the hero in their costume with name and combat power, the six properties with their levels, and
/// the one button that buys the chosen property's next level, or raises the cap by five for gems once every
/// property has reached it. The rules and prices are the hero records' and `PropertyUpgradeConfig`'s; every change
/// is saved by them at once, and announced with `CpUpdateEvent`.
class BaseStatUpgrade final : public Engine::Component {
public:
    static constexpr float RAISE_EFFECT_SECONDS = 1.0f;

    void Describe(Engine::Fields& fields) override;

    /// Shows or hides the page with its list of stats.
    void SetActive(bool isActive);
    /// Shows another hero; a locked one can be looked at, not upgraded.
    void OnSwitchCharacter(int heroId);
    /// Chooses a property; with `isForceSelect` it is shown again even if it was chosen already.
    void SelectProperty(BaseStatProperty property, bool isForceSelect);
    /// The upgrade button: a level-up, or the cap raise.
    void OnUpgradeClickedHandler();

    int CurrentHeroId() const { return currHeroId; }
    BaseStatProperty SelectedProperty() const { return selectedProperty; }
    PropertyButton& Button(BaseStatProperty property) const { return *propertyBtnDict.at(property); }
    BtnUpgradeStat& UpgradeButton() const { return *btnUpgradeStat; }
    AllStatsPanel& StatsPanel() const { return *allStatsPanel; }
    bool IsRaising() const { return isRaising; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnCpUpdate(const CpUpdateEvent& event);

    /// The price, cap and levels of the shown hero.
    int Level(BaseStatProperty property) const;
    int MaxLevel() const;
    bool CanRaiseCap() const;

    void UpdateAllPropertyBtnView();
    void ShowPropertyView();
    void UpdateUpgradeButton();
    void ShowHero();
    void ShowCombatPower();
    /// Everything the page shows, after a change, and the news of it.
    void Refresh();
    void TryRaiseCap();
    void TryLevelUp();
    void PlayUpgradeEffect(PropertyButton& button);
    void PlayRaiseEffect();
    void ReleaseInput();

    std::map<BaseStatProperty, Engine::Ref<PropertyButton>> propertyBtnDict;
    BaseStatProperty selectedProperty = BaseStatProperty::Attack;
    Engine::Ref<BtnUpgradeStat> btnUpgradeStat;
    Engine::Ref<PropertyInfo> selectedPropertyInfo;
    Engine::Ref<AllStatsPanel> allStatsPanel;
    Engine::Ref<PropertyMaterialGroupView> materialGroupView;
    Engine::Ref<Engine::SceneObject> highlight;
    Engine::Ref<Engine::SceneObject> upgradeEffect;  ///< A copy of it flashes on a row that rose.
    Engine::Ref<Engine::SceneObject> raiseEffect;    ///< Shown around the hero while the cap rises.
    Engine::Ref<EntryModelController> model;
    Engine::Ref<Engine::UiText> txtHeroName, txtCombatPower, txtCap;
    int currHeroId = 0;
    bool isRaising = false;
    bool holdsInput = false;
};

}  // namespace XLQ::Entry::Character
