/*
 * Offers a larger gear bag for a price and carries out the purchase. Show fills the texts and the
 * price from the current level and arms the button; a press runs Expand, then closes the dialog
 * whether or not the purchase succeeded.
 */
#include "menu/main/ExpandInventoryPanel.h"

#include "core/config/ConfigAssetRegistry.h"
#include "core/covers/ScreenCover.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/items/GearItemDatabase.h"
#include "data/items/ItemDatabase.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"

namespace XLQ::Entry {

void ExpandInventoryPanel::Describe(Engine::Fields& fields) {
    fields.Required("txtTittle", txtTittle)
        .Required("txtCurrentWeight", txtCurrentWeight)
        .Required("txtNextWeight", txtNextWeight)
        .Required("expandPriceView", expandPriceView)
        .Required("btnExpand", btnExpand);
}

void ExpandInventoryPanel::Show(std::function<void()> onExpandSuccess) {
    const int level = Data::DataManager::Instance().PlayerResourceManager().GetCurrentGearInventoryLevel();
    txtTittle->SetText("EXPAND GEAR BAG");
    txtCurrentWeight->SetText(std::to_string(Data::GearItemDatabase::GetSlotCountByInventoryLevel(level)));
    // Relies on a level below MAX_LEVEL, which OpenExpandInventoryPanel checks before it calls
    // Show.
    txtNextWeight->SetText(std::to_string(Data::GearItemDatabase::GetSlotCountByInventoryLevel(level + 1)));
    expandPriceView->ShowAssetIcon(ConfigAssetRegistry::ItemDatabase()->GetExpandInventoryPrice(), false);
    // The dialog is reused, so without this each showing would add another handler and one press
    // would run several purchases.
    btnExpand->onClick.Clear();
    btnExpand->onClick.Add(this, [this, onExpandSuccess = std::move(onExpandSuccess)] {
        Expand(onExpandSuccess);
        Owner().SetActive(false);
    });
    Owner().SetActive(true);
}

void ExpandInventoryPanel::Expand(const std::function<void()>& onExpandSuccess) {
    auto& resources = Data::DataManager::Instance().PlayerResourceManager();
    // The price is looked up again at the press, and a shortfall returns before anything is spent.
    const auto price = ConfigAssetRegistry::ItemDatabase()->GetExpandInventoryPrice();
    if (!resources.IsAssetAvailable(price, true)) return ScreenCover::ShowToast("Not enough resources!");
    resources.ConsumeAsset(price);
    resources.ExpandGearInventoryLevel();
    ScreenCover::ShowToast("Expand gear inventory slots successful");
    SoundManager::Instance().PlaySfxGameplay(SfxGameplay::Gold_impact);
    // An empty callback is allowed; a set one runs after the level has gone up, so it can read the
    // new size.
    if (onExpandSuccess) onExpandSuccess();
}

}  // namespace XLQ::Entry
