#pragma once

#include <functional>
#include <map>

#include "data/items/GearItemData.h"
#include "engine/scene/Component.h"

namespace XLQ::Data {
class GearTemplate;
}

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Entry::Gear {

class GearItemDetailPanel;

/// The six slots around the hero on the gear screen, one for each kind of gear. An empty slot shows the faint shape
/// of what goes there: the slot object's child "Ghost", when it has one.
class ModelGearController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Maps each kind of gear to its slot. Safe to run again.
    void Init();
    /// The slot of `gearType` shows the piece, "+level" above level 0, and runs `onClickGear` when pressed.
    void ShowGearBySlot(Data::GearType gearType, const Data::GearTemplate& gearTemplate, Data::GearItem gear,
                        std::function<void()> onClickGear);
    void UnequipGear(Data::GearType gearType);
    void RemoveAllGear();

    UI::AssetSlotView& Slot(Data::GearType gearType) const;
    GearItemDetailPanel& EquipedGearDetailPanel() const { return *equipedGearDetailPanel; }

private:
    void OnCreated() override { Init(); }
    void ShowGhost(Data::GearType gearType, bool isShown) const;

    Engine::Ref<UI::AssetSlotView> helmetSlot, armorSlot, glovesSlot, ringSlot, pantsSlot, bootsSlot;
    std::map<Data::GearType, Engine::Ref<UI::AssetSlotView>> gearSlotDict;
    Engine::Ref<GearItemDetailPanel> equipedGearDetailPanel;
};

}  // namespace XLQ::Entry::Gear
