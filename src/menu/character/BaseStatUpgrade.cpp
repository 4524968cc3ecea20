/*
 * Runs the page where a hero's properties are raised and paid for. A press on the upgrade button
 * leads to a cap raise when the hero qualifies, and otherwise to a level-up of the selected
 * property. Both write to the hero records, from which the page then redraws itself instead of
 * keeping levels of its own. `CpUpdateEvent` tells the rest of the game about a change and also
 * comes back to this page's own listener, which rewrites the combat power and the cap.
 */
#include "menu/character/BaseStatUpgrade.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/config/ConfigAssetRegistry.h"
#include "core/covers/ScreenCover.h"
#include "core/events/CpUpdateEvent.h"
#include "core/events/EventDispatcher.h"
#include "core/input/GameEventSysten.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/AmountText.h"
#include "data/DataManager.h"
#include "data/heroes/HeroConfig.h"
#include "data/heroes/HeroDataManager.h"
#include "data/heroes/HeroPropertyConfig.h"
#include "data/heroes/PropertyUpgradeConfig.h"
#include "data/quests/QuestId.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/content/Fields.h"
#include "engine/time/Routine.h"
#include "engine/ui/UiText.h"
#include "menu/character/AllStatsPanel.h"
#include "menu/character/PropertyButton.h"
#include "menu/character/UpgradeWidgets.h"
#include "menu/root/EntryModelController.h"
#include "online/GameAnalytics.h"

using GameEvent::EventDispatcher;

namespace XLQ::Entry::Character {

namespace {

constexpr float UPGRADE_FLASH_SECONDS = 0.35f;

Data::DataManager& Data() {
    return Data::DataManager::Instance();
}
Data::Character::HeroDataManager& Heroes() {
    return Data().HeroDataManager();
}
Data::PlayerResourceManager& Stock() {
    return Data().PlayerResourceManager();
}
const Data::PropertyUpgradeConfig& Prices() {
    return *ConfigAssetRegistry::PropertyUpgradeConfig();
}

// Switching off and on again restarts an effect that is still showing from an earlier press. The
// row may vanish during the wait, hence the test before the effect is hidden.
Engine::Routine Flash(Engine::Ref<Engine::SceneObject> effect, float seconds) {
    effect->SetActive(false);
    effect->SetActive(true);
    co_await Engine::Seconds(seconds);
    if (effect) effect->SetActive(false);
}

}  // namespace

void BaseStatUpgrade::Describe(Engine::Fields& fields) {
    fields.Required("btnUpgradeStat", btnUpgradeStat)
        .Required("selectedPropertyInfo", selectedPropertyInfo)
        .Required("allStatsPanel", allStatsPanel)
        .Required("materialGroupView", materialGroupView)
        .Required("highlight", highlight)
        .Required("raiseEffect", raiseEffect)
        .Required("model", model)
        .Required("txtHeroName", txtHeroName)
        .Required("txtCombatPower", txtCombatPower)
        .Required("txtCap", txtCap);
}

// Rows are found among the children, inactive ones included, and keyed by their property; if two
// share one, the later replaces the earlier. A missing base property stops the page here, with its
// number in the message, so that `Button` can later use `at` for any of them without failing.
void BaseStatUpgrade::OnCreated() {
    for (const auto& button : Owner().GetComponentsInChildren<PropertyButton>(true)) {
        button->SetController(*this);
        propertyBtnDict.insert_or_assign(button->Property(), button);
    }
    for (const auto property : ALL_BASE_STAT_PROPERTIES)
        if (!propertyBtnDict.contains(property))
            throw std::logic_error(
                fmt::format("The hero page lacks the row of property {}", static_cast<int>(property)));
    btnUpgradeStat->AddOnUpgradeListener([this] { OnUpgradeClickedHandler(); });
    EventDispatcher::Instance().AddListener<CpUpdateEvent>(this, &BaseStatUpgrade::OnCpUpdate);
}

void BaseStatUpgrade::OnDestroyed() {
    auto& events = EventDispatcher::Instance();
    // At shutdown the dispatcher may be disposed of before this page, and then there is nothing to
    // unsubscribe from.
    if (!events.Disposed()) events.RemoveListener<CpUpdateEvent>(this, &BaseStatUpgrade::OnCpUpdate);
}

// The hero is taken from the records at each opening, while the selected property is kept from the
// last visit. Selection has to be forced, because it is the same property but perhaps another hero
// with other levels.
void BaseStatUpgrade::OnEnabled() {
    currHeroId = Heroes().GetSelectedHeroId();
    // A raise cut short by leaving the page ends here.
    isRaising = false;
    raiseEffect->SetActive(false);
    ShowHero();
    UpdateAllPropertyBtnView();
    SelectProperty(selectedProperty, true);
    allStatsPanel->SetHeroId(currHeroId);
}

void BaseStatUpgrade::SetActive(bool isActive) {
    Owner().SetActive(isActive);
    allStatsPanel->SetActive(isActive);
}

// This changes the hero the page looks at and does not itself store a new selected hero, so the
// next `OnEnabled` goes back to the one in the records.
void BaseStatUpgrade::OnSwitchCharacter(int heroId) {
    currHeroId = heroId;
    ShowHero();
    UpdateAllPropertyBtnView();
    SelectProperty(selectedProperty, true);
    allStatsPanel->SetHeroId(heroId);
    EventDispatcher::Instance().Dispatch(CpUpdateEvent(heroId));
}

// Levels and cap are read from the records on each call, so a value taken before a purchase is the
// old one and a call after it gives the new one. The purchase methods below depend on this.
int BaseStatUpgrade::Level(BaseStatProperty property) const {
    return Heroes().GetPropertyLevel(property, currHeroId);
}

int BaseStatUpgrade::MaxLevel() const {
    return Heroes().GetMaxPropertyLevel(currHeroId);
}

bool BaseStatUpgrade::CanRaiseCap() const {
    return Heroes().IsAvailableToRaiseMaxLevelProperty(currHeroId);
}

void BaseStatUpgrade::ShowHero() {
    model->ShowModelByHeroAttributeSet(Data().GetPlayerHeroAttributeSet(currHeroId));
    txtHeroName->SetText(Data::HeroConfig::Of(currHeroId).HeroName());
    ShowCombatPower();
}

void BaseStatUpgrade::ShowCombatPower() {
    const int cp = Data::DataManager::CalculateCpFromAttributeSet(Data().GetPlayerHeroAttributeSet(currHeroId));
    txtCombatPower->SetText(fmt::format("CP {}", XLQ::UI::AmountText(cp)));
    txtCap->SetText(fmt::format("Level cap {}", MaxLevel()));
}

// The event may concern a hero who is not on show, whose power must not overwrite the text here.
void BaseStatUpgrade::OnCpUpdate(const CpUpdateEvent& event) {
    if (event.HeroId() == currHeroId) ShowCombatPower();
}

void BaseStatUpgrade::UpdateAllPropertyBtnView() {
    const auto& curves = Data::HeroConfig::Of(currHeroId).PropertyConfig();
    const int cap = MaxLevel();
    const bool canRaise = CanRaiseCap();
    for (const auto& [property, button] : propertyBtnDict) {
        const int level = Level(property);
        // The stat is looked up by level and cap together, which is why a raised cap calls for a
        // redraw even though no level has moved.
        button->UpdateView(level, cap, curves.GetPropertyStatLevel(property, level, cap));
        button->EnableCycleEffect(canRaise);
    }
}

// Callers pass `isForceSelect` after a change of hero, level or cap, when the property is the same
// but its numbers are not. Without it the early return would leave the old values and price on
// screen.
void BaseStatUpgrade::SelectProperty(BaseStatProperty property, bool isForceSelect) {
    if (property == selectedProperty && !isForceSelect) return;
    selectedProperty = property;
    auto& row = Button(property).Owner();
    // One highlight serves all rows by moving under the chosen one; the position and scale are
    // then reset so that it sits on its new parent the same way each time.
    highlight->SetParent(&row);
    // Over the row's ground, under its icon and words.
    highlight->SetSiblingIndex(0);
    highlight->GetTransform().SetLocalPosition(Engine::Vec2{0});
    highlight->GetTransform().SetLocalScale(Engine::Vec2{1});
    ShowPropertyView();
    UpdateUpgradeButton();
}

void BaseStatUpgrade::ShowPropertyView() {
    const auto property = selectedProperty;
    const auto& curves = Data::HeroConfig::Of(currHeroId).PropertyConfig();
    const int level = Level(property), cap = MaxLevel();
    const auto name = Data::HeroPropertyConfig::GetPropertyShowName(property);
    const float current = curves.GetPropertyStatLevel(property, level, cap);
    // The upgrade view compares this level with the next, which does not exist at the cap. With a
    // cap of 10, level 9 shows the stats of 9 and 10, while level 10 shows its own alone.
    if (level >= cap)
        selectedPropertyInfo->ShowMax(name, current);
    else
        selectedPropertyInfo->ShowUpgrade(name, current, curves.GetPropertyStatLevel(property, level + 1, cap));

    if (level == cap) return materialGroupView->SetActive(false);
    const auto& prices = Prices();
    // Chaos material takes place 0 and the property's own material place 1, each with the amount
    // needed beside the amount owned.
    materialGroupView->ShowMaterial(prices.GetChaosMaterialNeed(level, cap), prices.ChaosOwned(), 0);
    materialGroupView->ShowMaterial(prices.GetMaterialNeed(property, level, cap), prices.MatertialOwned(property), 1);
    materialGroupView->SetActive(true);
}

void BaseStatUpgrade::UpdateUpgradeButton() {
    const int level = Level(selectedProperty), cap = MaxLevel();
    auto& button = *btnUpgradeStat;
    // The raise must be tested first. With a cap of 10 and every property at 10, the selected one
    // also satisfies `level == cap`, and the button would say it is at its maximum instead of
    // offering the raise. If another property is still at 9, the raise is not open and the maximum
    // is the right answer.
    if (CanRaiseCap()) {
        button.SetBtnContent(BtnUpgradeStat::RAISE_UP, false);
        button.ShowUpgradeRequire(Prices().GetAssetRaiseMaxLevelRequire(cap));
        button.EnableAssetRequire(true);
    } else if (level == cap) {
        button.SetBtnContent(BtnUpgradeStat::MAX_LEVEL, true);
        button.EnableAssetRequire(false);
        // It still answers a press, with the word that this property can rise no further until the cap does.
    } else {
        button.SetBtnContent(BtnUpgradeStat::UPGRADE, false);
        button.ShowUpgradeRequire(Prices().GetAssetUpgradeRequire(selectedProperty, level, level + 1));
        button.EnableAssetRequire(true);
    }
}

void BaseStatUpgrade::OnUpgradeClickedHandler() {
    // While the raise effect plays, the button still shows the previous offer, so presses are
    // dropped until the routine has redrawn it.
    if (isRaising) return;
    if (!Heroes().GetHeroDataById(currHeroId).IsUnlocked()) {
        ScreenCover::ShowNotify("", "Hero is not unlocked!");
        return;
    }
    if (CanRaiseCap())
        TryRaiseCap();
    else
        TryLevelUp();
}

void BaseStatUpgrade::TryRaiseCap() {
    // Cap and price are fixed before the raise, since `MaxLevel` answers with the new cap
    // afterwards. Going from 10 to 15, the player pays the price for 10, and 10 is what gets
    // logged.
    const int cap = MaxLevel();
    const auto price = Prices().GetAssetRaiseMaxLevelRequire(cap);
    if (!Stock().IsAssetAvailable(price, true)) {
        ScreenCover::ShowToast("Not enough resources!");
        return Refresh();
    }
    Heroes().RaiseMaxLevelProperty(currHeroId);
    // This sets each row's cycle effect from `CanRaiseCap`, so it has to come before
    // `PlayRaiseEffect`, which turns the effect on for all rows.
    UpdateAllPropertyBtnView();
    for (const auto& [property, button] : propertyBtnDict) PlayUpgradeEffect(*button);
    Stock().ConsumeAsset(price);
    PlayRaiseEffect();
    SoundManager::Instance().PlaySfxUI(SfxUI::Raise_Max_Level_Property);
    GameAnalytics::LogRaiseUpMaxPropertyLevel(cap);
    if (const auto events = GameEventSysten::Instance()) {
        // The call takes a whole number, so 1.0f goes in as 1. A length such as 1.5f would also be
        // cut to 1, and input would return before the effect ends.
        events->DisableInTime(static_cast<int>(RAISE_EFFECT_SECONDS));
    } else {
        // Without the persistent switch the page holds input itself, and lets go at the end or when it is left.
        GameEventSysten::SetEnable(false);
        holdsInput = true;
    }
    // The new cap raises every stat: say so now, or the combat power shown here and on the menu goes stale.
    EventDispatcher::Instance().Dispatch(CpUpdateEvent(currHeroId));
}

void BaseStatUpgrade::TryLevelUp() {
    const auto property = selectedProperty;
    const int level = Level(property), cap = MaxLevel();
    const auto& prices = Prices();
    // All three prices are taken for the level before the purchase and held in locals. Asking
    // again after `LevelUpProperty` would give the price of the following level: a step from 4 to
    // 5 must be charged as 4 to 5, not 5 to 6.
    const auto chaos = prices.GetChaosMaterialNeed(level, cap);
    const auto material = prices.GetMaterialNeed(property, level, cap);
    if (level >= cap) return ScreenCover::ShowToast("Reach max level!");
    if (prices.ChaosOwned() < chaos.Value() || prices.MatertialOwned(property) < material.Value())
        return ScreenCover::ShowToast("Not enough materials");

    const auto coin = prices.GetAssetUpgradeRequire(property, level, level + 1);
    // Materials have been checked by now and coin is the last condition, so nothing is written to
    // the records until all three can be paid.
    if (Stock().IsAssetAvailable(coin, true)) {
        Heroes().LevelUpProperty(property, currHeroId);
        SelectProperty(property, true);
        PlayUpgradeEffect(Button(property));
        for (const auto& price : {coin, chaos, material}) Stock().ConsumeAsset(price);
        SoundManager::Instance().PlaySfxUI(SfxUI::Upgrade_Property);
        Data().GainQuestProcess(Data::Quest::QuestId::UpgradeProperty, 1);
    } else {
        ScreenCover::ShowToast("Not enough gold");
    }
    Refresh();
}

// The combat power and cap texts are not written here directly; the dispatched event reaches
// `OnCpUpdate`, which does it. Dropping the dispatch would leave them stale on this page too.
void BaseStatUpgrade::Refresh() {
    UpdateAllPropertyBtnView();
    SelectProperty(selectedProperty, true);
    EventDispatcher::Instance().Dispatch(CpUpdateEvent(currHeroId));
    // The list shows what it always shows, gear included where it adds gear, not the bare properties.
    allStatsPanel->UpdateStat();
}

void BaseStatUpgrade::PlayUpgradeEffect(PropertyButton& button) {
    // A row without a child named "Flash" simply does not flash. The routine is started on the
    // row, not on the page.
    if (const auto flash = button.Owner().Find("Flash")) button.StartRoutine(Flash(flash, UPGRADE_FLASH_SECONDS));
}

void BaseStatUpgrade::PlayRaiseEffect() {
    isRaising = true;
    // The page is handed over as a parameter because a coroutine copies its parameters into its
    // own frame. A capture would live in the temporary lambda, which is gone once this statement
    // ends, while the routine is still waiting.
    StartRoutine([](Engine::Ref<BaseStatUpgrade> page) -> Engine::Routine {
        page->raiseEffect->SetActive(true);
        for (const auto& [property, button] : page->propertyBtnDict) button->EnableCycleEffect(true);
        co_await Engine::Seconds(RAISE_EFFECT_SECONDS);
        // After the wait the page may have been destroyed, so the `Ref` is tested before any
        // member is used.
        if (!page) co_return;
        page->isRaising = false;
        // The detail view and the button catch up with the new cap here, once the effect is over;
        // until then they show the state before the raise.
        page->SelectProperty(page->selectedProperty, true);
        page->allStatsPanel->UpdateStat();
        for (const auto& [property, button] : page->propertyBtnDict) button->EnableCycleEffect(false);
        page->raiseEffect->SetActive(false);
        page->ReleaseInput();
    }(this));
}

void BaseStatUpgrade::ReleaseInput() {
    // The flag makes sure the page switches input on only if it was the one that switched it off,
    // and does so once, whether the routine ends or the page is left first.
    if (!holdsInput) return;
    holdsInput = false;
    GameEventSysten::SetEnable(true);
}

void BaseStatUpgrade::OnDisabled() {
    ReleaseInput();
}

}  // namespace XLQ::Entry::Character
