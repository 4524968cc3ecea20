/*
 * Fills a grid with one slot for each held item that is not deprecated. ShowInventory runs when
 * the panel is enabled: it walks the stock, takes slots by running index through GetAssetSlotIndex
 * and hands the surplus to GiveBackFrom. After a refresh listSlotViews holds exactly the slots
 * shown.
 */
#include "menu/inventory/InventoryPanelController.h"

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/DontDestroyObjectItem.h"
#include "core/pooling/ObjectPooler.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/items/ItemDatabase.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/content/Fields.h"

namespace XLQ::Entry::Inventory {

void InventoryPanelController::Describe(Engine::Fields& fields) {
    fields.Required("layout", layout)("emptyNote", emptyNote);
}

void InventoryPanelController::OnEnabled() {
    ShowInventory();
}

void InventoryPanelController::OnDestroyed() {
    GiveBackFrom(0);
}

void InventoryPanelController::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

// The index may be at most the size of the list, since a new slot is appended: with three slots,
// index 3 becomes the fourth. An entry whose slot is gone is refilled in place.
UI::AssetSlotView& InventoryPanelController::GetAssetSlotIndex(int index) {
    if (index < std::ssize(listSlotViews) && listSlotViews[index]) return *listSlotViews[index];
    const auto slot = ConfigAssetRegistry::DontDestroyObjectItem()->GetAssetSlotItem();
    const auto view = slot->GetComponent<UI::AssetSlotView>();
    if (!view) throw std::logic_error("The pooled item slot lacks its AssetSlotView");
    if (index < std::ssize(listSlotViews))
        listSlotViews[index] = view;
    else
        listSlotViews.push_back(view);
    return *view;
}

void InventoryPanelController::ShowInventory() {
    const auto& items = *ConfigAssetRegistry::ItemDatabase();
    int shown = 0;
    for (const auto& [id, amount] :
         Data::DataManager::Instance().PlayerResourceManager().GetPlayerResourceByType(AssetType::Item)) {
        // A spent stock stays in the record at zero: the bag lists only what the player holds.
        if (amount <= 0 || items.IsDeprecatedItem(AssetType::Item, id)) continue;
        // The index counts just the items that passed the filter, so skipped ones leave no gap in
        // the grid.
        auto& slot = GetAssetSlotIndex(shown++);
        // The pool lends its slots to every screen: another screen's click or highlight does not belong here.
        slot.OnClickCallBack = nullptr;
        slot.EnableHighlight(false);
        slot.ShowAssetIcon(Data::AssetStruct(AssetType::Item, id, amount), false);
        slot.Init(*layout, false);
    }
    GiveBackFrom(shown);
    if (emptyNote) emptyNote->SetActive(shown == 0);
}

void InventoryPanelController::GiveBackFrom(int count) {
    // With five slots and a count of 3, slots 3 and 4 return to the pool and the list keeps three;
    // a count of 0 empties it.
    for (int i = count; i < std::ssize(listSlotViews); ++i)
        if (const auto& slot = listSlotViews[i])
            Common::Pooling::ObjectPooler::Instance().PushDontDestroyObjectItem(slot->Owner());
    if (count < std::ssize(listSlotViews)) listSlotViews.resize(count);
}

}  // namespace XLQ::Entry::Inventory
