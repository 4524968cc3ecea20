/*
 * Keeps the gear slots around the hero in step with what its caller says is worn. Init builds the
 * map from gear kind to slot, and the other methods reach a slot through it, so it must run after
 * the fields are bound and before the first Slot call. Showing or removing a piece here changes
 * the display, not the player's data.
 */
#include "menu/gear/ModelGearController.h"

#include "core/config/ConfigAssetRegistry.h"
#include "core/widgets/AssetSlotView.h"
#include "data/items/ItemDatabase.h"
#include "engine/content/Fields.h"
#include "menu/gear/GearItemDetailPanel.h"

namespace XLQ::Entry::Gear {

using Data::GearType;

void ModelGearController::Describe(Engine::Fields& fields) {
    fields.Required("helmetSlot", helmetSlot)
        .Required("armorSlot", armorSlot)
        .Required("glovesSlot", glovesSlot)
        .Required("ringSlot", ringSlot)
        .Required("pantsSlot", pantsSlot)
        .Required("bootsSlot", bootsSlot)
        .Required("equipedGearDetailPanel", equipedGearDetailPanel);
}

void ModelGearController::Init() {
    // The whole map is assigned afresh, so a repeated call leaves no old entries behind.
    gearSlotDict = {{GearType::Helmet, helmetSlot}, {GearType::Armor, armorSlot}, {GearType::Gloves, glovesSlot},
                    {GearType::Ring, ringSlot},     {GearType::Pants, pantsSlot}, {GearType::Boots, bootsSlot}};
}

UI::AssetSlotView& ModelGearController::Slot(GearType gearType) const {
    // at() throws std::out_of_range for a kind without an entry, which includes each kind before
    // Init has run.
    return *gearSlotDict.at(gearType);
}

void ModelGearController::ShowGhost(GearType gearType, bool isShown) const {
    // A slot without this child is left as it is.
    if (const auto ghost = Slot(gearType).Owner().Find("Ghost")) ghost->SetActive(isShown);
}

void ModelGearController::ShowGearBySlot(GearType gearType, const Data::GearTemplate& gearTemplate, Data::GearItem gear,
                                         std::function<void()> onClickGear) {
    auto& slot = Slot(gearType);
    slot.ShowGearItemByTemplate(gearTemplate, std::move(gear));
    slot.OnClickCallBack = std::move(onClickGear);
    // The faint shape and a piece exclude each other: it goes off here and comes back in
    // UnequipGear.
    ShowGhost(gearType, false);
}

void ModelGearController::UnequipGear(GearType gearType) {
    auto& slot = Slot(gearType);
    slot.RemoveShowedGear();
    // The ground of the piece that was there would still show its tier.
    slot.SetItemBg(ConfigAssetRegistry::ItemDatabase()->DefaultItemBg());
    // Lets go of the piece, so the emptied slot does not keep referring to it.
    slot.gearData = nullptr;
    ShowGhost(gearType, true);
}

void ModelGearController::RemoveAllGear() {
    // UnequipGear changes the slots but not the map, so looping over the map while calling it is
    // sound.
    for (const auto& [gearType, slot] : gearSlotDict) UnequipGear(gearType);
}

}  // namespace XLQ::Entry::Gear
