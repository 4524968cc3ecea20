/*
 * Joins the hero records, the gear bag and the panels of the gear screen for one current hero. A
 * press on a worn or bag piece opens a card whose buttons are bound to that piece, and each button
 * handler checks where the piece is before it moves it, sells it or passes it to the fusing panel.
 * The records and the stock are changed first; the model slot and the grid are then redrawn from
 * them, so a handler that redraws too early shows the old state. Changes to worn gear end in
 * AfterGearChange, which refreshes the power and stats.
 */
#include "menu/gear/CharacterGearController.h"

#include <fmt/format.h>

#include "core/config/ConfigAssetRegistry.h"
#include "core/covers/ScreenCover.h"
#include "core/events/CpUpdateEvent.h"
#include "core/events/EventDispatcher.h"
#include "core/sound/SoundManager.h"
#include "data/DataManager.h"
#include "data/heroes/HeroDataManager.h"
#include "data/items/ItemDatabase.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/content/Fields.h"
#include "menu/character/AllStatsPanel.h"
#include "menu/common/GearBagRoom.h"
#include "menu/fusing/UpgradeGearPanelController.h"
#include "menu/gear/GearInventoryController.h"
#include "menu/gear/GearItemDetailPanel.h"
#include "menu/gear/GearPlace.h"
#include "menu/gear/ModelGearController.h"
#include "menu/heroes/UiSelectHero.h"
#include "menu/sell/BulkSellController.h"

using GameEvent::EventDispatcher;

namespace XLQ::Entry::Gear {

namespace {

constexpr std::string_view CAROUSEL = "ModelGearSlot/ui_select_hero";

Data::DataManager& Data() {
    return Data::DataManager::Instance();
}
Data::Character::HeroDataManager& Heroes() {
    return Data().HeroDataManager();
}
Data::PlayerResourceManager& Stock() {
    return Data().PlayerResourceManager();
}

}  // namespace

void CharacterGearController::Describe(Engine::Fields& fields) {
    fields.Required("modelGearController", modelGearController)
        .Required("gearInventoryController", gearInventoryController)
        .Required("statsPanel", statsPanel)
        .Required("equipedGearDetailPanel", equipedGearDetailPanel)
        .Required("notEquipedGearDetailPanel", notEquipedGearDetailPanel)
        .Required("upgradeController", upgradeController);
    // Optional, unlike the fields above, so OnDisabled tests it for null.
    fields("bulkSell", bulkSell);
}

// The grid callback is set once here and stays for the life of the screen; the card buttons, by
// contrast, are bound anew each time a card opens.
void CharacterGearController::OnCreated() {
    modelGearController->Init();
    gearInventoryController->onClickGearItem = [this](const Data::GearItem& gear) { ShowUnEquipedGearItem(gear); };
}

// Searches and calls Init only while the reference is empty, then returns the kept one. A missing
// object or component throws, so callers can use the result without a test.
Heroes::UiSelectHero& CharacterGearController::Carousel() {
    if (!uiSelectHero) {
        const auto found = Owner().Find(CAROUSEL);
        if (found) uiSelectHero = found->GetComponent<Heroes::UiSelectHero>();
        if (!uiSelectHero)
            throw std::logic_error("The gear screen needs its hero carousel ModelGearSlot/ui_select_hero");
        uiSelectHero->Init();
    }
    return *uiSelectHero;
}

void CharacterGearController::OnEnabled() {
    // Set before anything is drawn, because the slots, the power event and the stats below all use
    // currHeroId.
    currHeroId = Heroes().GetSelectedHeroId();
    auto& carousel = Carousel();
    carousel.OnShow();
    carousel.AddOnSwitchCharacterListener([this](int heroId) { OnSwitchHero(heroId); });
    ShowAllGearSlots();
    EventDispatcher::Instance().Dispatch(CpUpdateEvent(currHeroId));
    statsPanel->SetHeroId(currHeroId);
}

// Hides the fusing panel through SetActive, not Close, so OnCloseUpgradeGearPanel does not redraw
// a screen that is going away.
void CharacterGearController::OnDisabled() {
    modelGearController->RemoveAllGear();
    CloseAllDetailGearPanels();
    upgradeController->SetActive(false);
    if (bulkSell) bulkSell->Owner().SetActive(false);
}

void CharacterGearController::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void CharacterGearController::OnSwitchHero(int heroId) {
    // A repeated call for the hero already shown leaves the open cards alone. For a new hero the
    // id changes first, since ShowAllGearSlots reads it.
    if (heroId == currHeroId) return;
    currHeroId = heroId;
    CloseAllDetailGearPanels();
    ShowAllGearSlots();
    EventDispatcher::Instance().Dispatch(CpUpdateEvent(heroId));
    statsPanel->SetHeroId(heroId);
}

void CharacterGearController::ShowAllGearSlots() {
    for (const auto slot : Data::ALL_GEAR_TYPES) UpdateModelGearBySlot(slot);
}

// Draws the slot from the hero record as it stands, so equip and unequip must update the record
// before calling this. An empty slot clears the model and gets no click action.
void CharacterGearController::UpdateModelGearBySlot(Data::GearType gearType) {
    const auto gear = Heroes().GetEquipedGearBySlot(gearType, currHeroId);
    if (!gear) return modelGearController->UnequipGear(gearType);
    const auto& design = ConfigAssetRegistry::ItemDatabase()->GetGearTemplateById(gear->gearItemId);
    // The click action keeps its own handle to the piece, but reads currHeroId only when pressed.
    modelGearController->ShowGearBySlot(gearType, design, gear, [this, gear] {
        auto& card = *equipedGearDetailPanel;
        notEquipedGearDetailPanel->SetActive(false);
        card.ShowGearDetail(gear, true, currHeroId);
        // Cleared because the card is reused: a worn piece can be neither put on nor sold from
        // here, and no handler from an earlier piece may stay behind.
        card.onClickEquip = nullptr;
        card.onClickUnEquip = [this, gear] { OnClickUnEquiped(gear); };
        card.onClickEnhance = [this, gear] { OnClickEnhance(gear); };
        card.onClickSell = nullptr;
    });
}

// The mirror of the worn card: it hides that one, so at most one of the two shows, and offers
// every action but taking off. Each handler captures the piece by value and so does not depend on
// the reference passed in.
void CharacterGearController::ShowUnEquipedGearItem(const Data::GearItem& gear) {
    auto& card = *notEquipedGearDetailPanel;
    equipedGearDetailPanel->SetActive(false);
    card.ShowGearDetail(gear, false, currHeroId);
    card.onClickEquip = [this, gear] { OnClickEquiped(gear); };
    card.onClickUnEquip = nullptr;
    card.onClickEnhance = [this, gear] { OnClickEnhance(gear); };
    card.onClickSell = [this, gear] { OnClickSell(gear); };
}

void CharacterGearController::CloseAllDetailGearPanels() {
    equipedGearDetailPanel->SetActive(false);
    notEquipedGearDetailPanel->SetActive(false);
}

bool CharacterGearController::CheckUnlockCurrentHero() {
    const bool isUnlocked = Heroes().GetHeroDataById(currHeroId).IsUnlocked();
    if (!isUnlocked) ScreenCover::ShowNotify("", "Please unlock hero before!");
    return isUnlocked;
}

// Redraws all slots and the current tab instead of one slot, because a piece that moved elsewhere
// may have changed either side.
void CharacterGearController::Forget(const std::string& why) {
    CloseAllDetailGearPanels();
    ScreenCover::ShowToast(why);
    ShowAllGearSlots();
    gearInventoryController->Reload();
}

void CharacterGearController::AfterGearChange() {
    EventDispatcher::Instance().Dispatch(CpUpdateEvent(currHeroId));
    statsPanel->SetHeroId(currHeroId);
}

// Needs no room check: an occupied slot swaps one piece for another, and an empty slot only takes
// one out of the bag. An unlocked hero is required here, while taking off, enhancing and selling
// do not ask for it.
void CharacterGearController::OnClickEquiped(const Data::GearItem& gear) {
    if (!CheckUnlockCurrentHero()) return;
    if (!IsInBag(gear)) return Forget("That gear is no longer in the bag.");
    CloseAllDetailGearPanels();
    const auto slot = gear->GetGearType();
    // The worn piece goes back first and the new one leaves after, so the bag ends as full as it was.
    if (const auto worn = Heroes().GetEquipedGearBySlot(slot, currHeroId)) {
        Stock().GainGearItem(worn);
        Heroes().UnequipGearBySlot(slot, currHeroId);
    }
    Stock().RemoveGearFromInventory(gear);
    Heroes().EquipGear(gear, currHeroId);
    // Both redraws wait until the stock and the hero record hold the final state; earlier, the
    // grid would still list the piece just put on.
    gearInventoryController->Reload();
    UpdateModelGearBySlot(slot);
    AfterGearChange();
}

void CharacterGearController::OnClickUnEquiped(const Data::GearItem& gear) {
    // Checked before the room, so a stale card is closed and the screen redrawn instead of the
    // player being told to make space for a piece that is not worn.
    if (!IsWornBy(gear, currHeroId)) return Forget("That gear is no longer worn.");
    // Refused before anything changes, so that the piece stays on the hero.
    if (!Common::HasGearBagRoomOrSay(1)) return;
    CloseAllDetailGearPanels();
    const auto slot = gear->GetGearType();
    Stock().GainGearItem(gear);
    // Clears the record before UpdateModelGearBySlot reads it; otherwise the model would show the
    // piece again.
    Heroes().UnequipGearBySlot(slot, currHeroId);
    UpdateModelGearBySlot(slot);
    gearInventoryController->Reload();
    AfterGearChange();
}

void CharacterGearController::OnClickEnhance(const Data::GearItem& gear) {
    // Either place will do, since the fusing panel can raise a piece in the bag or on the hero.
    // Only a piece found in neither is refused.
    if (!IsInBag(gear) && !IsWornBy(gear, currHeroId)) return Forget("That gear is no longer yours.");
    CloseAllDetailGearPanels();
    upgradeController->ShowGearDetail(gear, currHeroId);
    // Captures the piece so that closing the panel can redraw its slot and tab. It replaces the
    // handler of the piece enhanced before.
    upgradeController->onClose = [this, gear] { OnCloseUpgradeGearPanel(gear); };
}

// Runs for bag pieces as well as worn ones; redrawing the slot is then harmless, as it shows what
// the record holds.
void CharacterGearController::OnCloseUpgradeGearPanel(const Data::GearItem& gear) {
    upgradeController->Owner().SetActive(false);
    UpdateModelGearBySlot(gear->GetGearType());
    // Switches to the tab of the piece's own slot instead of reloading the one that was open, so a
    // piece from the bag is in view after fusing, even if the player came from the tab for all
    // gear.
    gearInventoryController->ShowGearInventory(static_cast<int>(gear->GetGearType()));
    AfterGearChange();
}

void CharacterGearController::OnClickSell(const Data::GearItem& gear) {
    // Worked out once and captured, so the sum paid is the sum named in the question, even if the
    // answer comes much later.
    const auto price = ConfigAssetRegistry::ItemDatabase()->GetGearSalePrice(*gear);
    // The question outlives scenes; the screen may not.
    ScreenCover::ShowConfirm(
        "Do you really want sell this item?", fmt::format("You will get {} Coin", price.Value()),
        [self = Engine::Ref<CharacterGearController>(this), gear, price] {
            // A second answer, or a sale elsewhere in between, finds the piece gone and pays nothing.
            if (!self || !IsInBag(gear)) return;
            // Removed before the payment, so the grid that SellSelecteditem reloads no longer
            // holds the piece.
            Stock().RemoveGearFromInventory(gear);
            self->SellSelecteditem(price);
            self->notEquipedGearDetailPanel->SetActive(false);
        },
        nullptr);
}

// Only pays, plays the sound and reloads; the caller must already have taken the piece from the
// bag.
void CharacterGearController::SellSelecteditem(const Data::AssetStruct& sellPrice) {
    Stock().GainAsset(sellPrice, true, true);
    SoundManager::Instance().PlaySfxUI(SfxUI::Sell);
    gearInventoryController->Reload();
}

}  // namespace XLQ::Entry::Gear
