/*
 * Fills the gear grid from the player's stock through one filter and sort, which other panels
 * share. Tab presses, reloads and a bag expansion all lead to ShowGearInventory, which gives back
 * the old slots, borrows new ones and refreshes the count. The grid keeps no gear list of its own,
 * so after the bag changes it must be rebuilt to show it. What a press on a piece does is left to
 * the owner of onClickGearItem.
 */
#include "menu/gear/GearInventoryController.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/config/ConfigAssetRegistry.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/items/ItemDatabase.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "menu/gear/GearItemDetailPanel.h"
#include "menu/gear/GearSlots.h"
#include "menu/gear/ModelGearController.h"
#include "menu/main/MainMenuController.h"
#include "menu/root/EntryController.h"

namespace XLQ::Entry::Gear {

Engine::Ref<GearInventoryController> GearInventoryController::instance;

namespace {

Data::PlayerResourceManager& Stock() {
    return Data::DataManager::Instance().PlayerResourceManager();
}

}  // namespace

Data::GearItems SortedBagGear(const std::function<bool(const Data::GearItemData&)>& keep) {
    const auto& items = *ConfigAssetRegistry::ItemDatabase();
    Data::GearItems kept;
    // The null test must stay first, because both later tests read the piece. The caller's filter
    // runs before the template lookup.
    for (const auto& gear : Stock().GetPlayerGearItems())
        if (gear && keep(*gear) && !items.GetGearTemplateById(gear->gearItemId).IsDeprecated()) kept.push_back(gear);
    // Stable, so equal levels do not swap places between reloads: levels 3, 7, 3 become 7, 3, 3
    // with the two threes in bag order.
    std::ranges::stable_sort(kept, std::greater{}, [](const Data::GearItem& gear) { return gear->level; });
    return kept;
}

void GearInventoryController::Describe(Engine::Fields& fields) {
    fields.Required("layout", layout)
        .Required("allBtnChooseGearType", allBtnChooseGearType)
        .Required("onBtn", onBtn)
        .Required("offBtn", offBtn)
        .Required("txtInventoryWeight", txtInventoryWeight)
        .Required("notEquipedGearDetailPanel", notEquipedGearDetailPanel)
        .Required("modelGear", modelGear);
    fields("emptyNote", emptyNote);
    fields.Action("ShowGearInventory", this, &GearInventoryController::ShowGearInventory)
        .Action("Reload", this, &GearInventoryController::Reload)
        .Action("OnClickExpandInventory", this, &GearInventoryController::OnClickExpandInventory)
        .Action("CloseAllDetailPanel", this, &GearInventoryController::CloseAllDetailPanel);
}

void GearInventoryController::OnCreated() {
    instance = Engine::Ref<GearInventoryController>(*this);
}

// Each time the screen appears it starts on the tab for all gear, whatever was open before.
void GearInventoryController::OnEnabled() {
    ShowGearInventory(0);
}

void GearInventoryController::OnDisabled() {
    GiveBackSlots();
}

void GearInventoryController::OnDestroyed() {
    GiveBackSlots();
}

void GearInventoryController::GiveBackSlots() {
    GiveBack(listSlotViews);
}

void GearInventoryController::ShowGearInventory(int gearTypeNumber) {
    // Numbers outside the tab row fall back to all gear: with seven buttons, both 7 and -1 become
    // 0. The row must hold at least one button.
    if (gearTypeNumber < 0 || gearTypeNumber >= std::ssize(allBtnChooseGearType)) gearTypeNumber = 0;
    // The old tab goes dark before the new one lights up. Reload passes the tab already open, and
    // the reverse order would leave it dark.
    allBtnChooseGearType[typeGearSelected]->SetSprite(offBtn);
    typeGearSelected = gearTypeNumber;
    allBtnChooseGearType[typeGearSelected]->SetSprite(onBtn);

    // Tab numbers are compared with GearType values directly, so the buttons after the first must
    // stand in the order of those values.
    const auto shown = SortedBagGear([gearTypeNumber](const Data::GearItemData& gear) {
        return gearTypeNumber == 0 || static_cast<int>(gear.GetGearType()) == gearTypeNumber;
    });
    // Returned before any are borrowed, so slots of the old grid do not stay in the layout beside
    // the new ones.
    GiveBackSlots();
    for (const auto& gear : shown) {
        auto& view = BorrowGearSlot(gear, *layout);
        listSlotViews.emplace_back(view);
        // Looks up onClickGearItem at the press, so the handler may be set after the grid was
        // built. The captured handle keeps the click tied to this piece.
        view.OnClickCallBack = [this, gear] {
            if (onClickGearItem) onClickGearItem(gear);
        };
    }
    if (emptyNote) emptyNote->SetActive(shown.empty());
    // Every change of the bag comes through here, so the count never lags behind the grid.
    ShowInventoryWeight();
}

// Keeps the open tab, which suits changes to the bag made while the player is looking at it.
void GearInventoryController::Reload() {
    ShowGearInventory(typeGearSelected);
}

void GearInventoryController::ShowInventoryWeight() {
    // While the screen is inactive the text keeps its old value; OnEnabled brings it up to date
    // through ShowGearInventory.
    if (!Owner().IsActive()) return;
    txtInventoryWeight->SetText(
        fmt::format("{}/{}", Stock().GetCurrentGearItemCount(), Stock().GetCurrentGearInventoryWeight()));
}

const std::string& GearInventoryController::WeightText() const {
    return txtInventoryWeight->Text();
}

Data::GearItems GearInventoryController::GetAllGearByType(Data::GearType gearType) const {
    return SortedBagGear([gearType](const Data::GearItemData& gear) { return gear.GetGearType() == gearType; });
}

void GearInventoryController::OnClickExpandInventory() {
    // Once the expansion reports back, the grid is rebuilt on the tab for all gear, which also
    // renews the room figure.
    EntryController::Instance()->MainMenuController().OpenExpandInventoryPanel([this] { ShowGearInventory(0); }, false);
}

// The card for worn gear is reached through the model, the one for bag gear directly; both must
// close, since either may be open.
void GearInventoryController::CloseAllDetailPanel() {
    notEquipedGearDetailPanel->SetActive(false);
    modelGear->EquipedGearDetailPanel().SetActive(false);
}

}  // namespace XLQ::Entry::Gear
