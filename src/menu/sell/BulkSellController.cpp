/*
 * Sells bag gear in bulk by a filter of tiers and kinds. Each opening takes a fresh snapshot of
 * the bag by kind and switches the toggles off; from then on a toggle reports to the controller,
 * which rebuilds the selection and its price. Selling asks first, then works on what is still in
 * the bag. Toggles are wired once, at the first opening, and keep a reference to the controller.
 */
#include "menu/sell/BulkSellController.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/config/ConfigAssetRegistry.h"
#include "core/covers/ScreenCover.h"
#include "core/input/ApplicationHandler.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/AmountText.h"
#include "data/DataManager.h"
#include "data/items/GearItemDatabase.h"
#include "data/items/ItemDatabase.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiText.h"
#include "menu/gear/GearInventoryController.h"
#include "menu/gear/GearPlace.h"

namespace XLQ::Entry::Gear {

void ToggleBulkSell::Describe(Engine::Fields& fields) {
    fields("IsSelectByRank", isSelectByRank)("gearType", gearType)("gearTier", gearTier);
}

// Must run once for a switch, as each call adds another listener, and before SetOffToggle, which
// needs myTg. Open keeps to this with isWired.
void ToggleBulkSell::SetController(BulkSellController& controller) {
    myController = controller;
    myTg = GetComponent<Engine::Toggle>();
    if (!myTg) throw std::logic_error("A bulk-sale switch needs a Toggle");
    myTg->onChanged.Add(this, [this](bool isOn) { OnValueChange(isOn); });
}

void ToggleBulkSell::OnValueChange(bool isOn) {
    if (!myController) return;
    if (isSelectByRank)
        myController->OnSelectGearRank(gearTier, isOn);
    else
        myController->OnSelectGearType(gearType, isOn);
}

void ToggleBulkSell::SetOffToggle() {
    // Set silently so that onChanged stays out of it; the report by hand then goes out even if the
    // switch was already off.
    myTg->SetOnSilently(false);
    // Off is the same report for both kinds: the filter drops this switch's tier or kind, if it held it.
    OnValueChange(false);
}

void BulkSellController::Describe(Engine::Fields& fields) {
    fields.Required("totalPriceTxt", totalPriceTxt).Required("totalItemTxt", totalItemTxt);
    fields.Action("SetActive", this, &BulkSellController::SetActive)
        .Action("SellClick", this, &BulkSellController::SellClick)
        .Action("Close", this, &BulkSellController::Close);
}

void BulkSellController::SetActive(bool isActive) {
    // Read before the change: only a passage from hidden to shown adds a back-key listener, while
    // showing an open window again just resets it.
    const bool wasShown = Owner().IsActiveSelf();
    Owner().SetActive(isActive);
    if (!isActive) return;
    if (!wasShown) ApplicationHandler::AddBackPressListenner([this] { Close(); }, Owner());
    Open();
}

void BulkSellController::Open() {
    UpdateCache();
    UpdateSalePrice();
    if (!isWired) {
        allToggle = Owner().GetComponentsInChildren<ToggleBulkSell>(true);
        for (const auto& toggle : allToggle) toggle->SetController(*this);
        isWired = true;
    }
    for (const auto& toggle : allToggle) toggle->SetOffToggle();
}

void BulkSellController::UpdateCache() {
    listItemSelected.clear();
    tierSelected.clear();
    listSelectedbyType.clear();
    cacheGearbyType.clear();
    for (const auto type : Data::ALL_GEAR_TYPES)
        cacheGearbyType[type] = GearInventoryController::instance
                                    ? GearInventoryController::instance->GetAllGearByType(type)
                                    : SortedBagGear([type](const auto& gear) { return gear.GetGearType() == type; });
}

// A tier already held is removed whatever isAdd says; isAdd matters only for one not held. A
// report of off for a tier not held therefore changes nothing in the filter, though the selection
// is still rebuilt.
void BulkSellController::OnSelectGearRank(Data::GearTier tier, bool isAdd) {
    if (const auto found = std::ranges::find(tierSelected, tier); found != tierSelected.end())
        tierSelected.erase(found);
    else if (isAdd)
        tierSelected.push_back(tier);
    SelectGear();
}

void BulkSellController::OnSelectGearType(Data::GearType type, bool isAdd) {
    // The same rule as for tiers, but a kind brings its list from the snapshot, so gear gained
    // since the opening is left out until the next one.
    if (listSelectedbyType.contains(type))
        listSelectedbyType.erase(type);
    else if (isAdd)
        listSelectedbyType[type] = cacheGearbyType[type];
    SelectGear();
}

// A piece needs both its kind and its tier switched on. With two tiers on and no kind, the outer
// loop has nothing to walk and the selection is empty.
void BulkSellController::SelectGear() {
    listItemSelected.clear();
    for (const auto& [type, gears] : listSelectedbyType)
        for (const auto& gear : gears)
            if (std::ranges::find(tierSelected, Data::GearItemDatabase::GetGearTierById(gear->gearItemId)) !=
                tierSelected.end())
                listItemSelected.push_back(gear);
    UpdateSalePrice();
}

void BulkSellController::UpdateSalePrice() {
    salePrice = ConfigAssetRegistry::ItemDatabase()->GetListGearSalePrice(listItemSelected);
    totalPriceTxt->SetText(UI::AmountText(salePrice.Value()));
    totalItemTxt->SetText(fmt::format("Selected {}", listItemSelected.size()));
}

void BulkSellController::SellClick() {
    if (listItemSelected.empty()) return ScreenCover::ShowToast("Nothing to sell: switch on a tier and a kind.");
    ScreenCover::ShowConfirm(
        "Confirm",
        listItemSelected.size() == 1
            ? fmt::format("Do you really want to sell this piece for {} coins?", UI::AmountText(salePrice.Value()))
            : fmt::format("Do you really want to sell these {} pieces for {} coins?", listItemSelected.size(),
                          UI::AmountText(salePrice.Value())),
        [self = Engine::Ref<BulkSellController>(this)] {
            if (self) self->BulkSell();
        },
        nullptr);
}

void BulkSellController::BulkSell() {
    // Only what is still in the bag is sold and paid for: a second answer to the question finds nothing left.
    Data::GearItems selling;
    for (const auto& gear : listItemSelected)
        if (IsInBag(gear)) selling.push_back(gear);
    listItemSelected.clear();
    if (selling.empty()) return;
    auto& stock = Data::DataManager::Instance().PlayerResourceManager();
    // Priced anew for what is left: if 5 pieces were selected and 2 have gone since, 3 are paid
    // for, whatever sum the question named.
    const auto price = ConfigAssetRegistry::ItemDatabase()->GetListGearSalePrice(selling);
    stock.RemoveGearsFromInventory(selling);
    stock.GainAsset(price, true, true);
    SoundManager::Instance().PlaySfxUI(SfxUI::Sell);
    ScreenCover::ShowClaimRewardsPanel(std::vector{price}, false);
    salePrice = Data::AssetStruct(price.AssetType(), price.AssetId(), 0);
    SetActive(false);
    if (GearInventoryController::instance) {
        // Detail panels close so that none stays open on a sold piece. Without an inventory screen
        // the sale is already complete.
        GearInventoryController::instance->CloseAllDetailPanel();
        GearInventoryController::instance->ShowGearInventory(0);
    }
}

}  // namespace XLQ::Entry::Gear
