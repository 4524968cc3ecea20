#pragma once

#include <functional>
#include <vector>

#include "data/items/GearItemData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Entry::Gear {

class GearItemDetailPanel;
class ModelGearController;

/// The gear bag on the gear screen: a grid of the pieces no hero wears, highest level first, under a row of tabs
/// (all gear, then one for each slot), with the count against the room and the ways to grow the bag and to sell in
/// bulk. Slots are borrowed from the pool that outlasts scenes while the grid shows, and given back when it is
/// rebuilt or hidden.
class GearInventoryController final : public Engine::Component {
public:
    /// The grid that exists; the fusing and bulk-sell panels reach it through this.
    static Engine::Ref<GearInventoryController> instance;

    void Describe(Engine::Fields& fields) override;

    /// Shows tab `gearTypeNumber`: 0 for all gear, else that `GearType`. Also brings the count up to date.
    void ShowGearInventory(int gearTypeNumber);
    void Reload();
    void ShowInventoryWeight();
    /// The bag's pieces of that slot, highest level first; equal levels keep the bag's order.
    Data::GearItems GetAllGearByType(Data::GearType gearType) const;
    void OnClickExpandInventory();
    void CloseAllDetailPanel();

    int TypeGearSelected() const { return typeGearSelected; }
    const std::vector<Engine::Ref<UI::AssetSlotView>>& Slots() const { return listSlotViews; }
    const std::string& WeightText() const;

    /// Runs when a piece of the grid is pressed.
    std::function<void(const Data::GearItem&)> onClickGearItem;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void GiveBackSlots();

    Engine::Ref<Engine::SceneObject> layout;
    /// Shown in place of the grid when the tab has no gear.
    Engine::Ref<Engine::SceneObject> emptyNote;
    std::vector<Engine::Ref<UI::AssetSlotView>> listSlotViews;
    std::vector<Engine::Ref<Engine::UiImage>> allBtnChooseGearType;
    Engine::Sprite onBtn, offBtn;
    int typeGearSelected = 0;
    Engine::Ref<Engine::UiText> txtInventoryWeight;
    Engine::Ref<GearItemDetailPanel> notEquipedGearDetailPanel;
    Engine::Ref<ModelGearController> modelGear;
};

/// The bag's pieces that pass `keep`, highest level first; equal levels keep the bag's order. Deprecated designs are
/// left out.
Data::GearItems SortedBagGear(const std::function<bool(const Data::GearItemData&)>& keep);

}  // namespace XLQ::Entry::Gear
