#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Entry::Inventory {

/// The bag: the materials and keys the player owns, one slot each. Slots are borrowed from the pool that outlasts
/// scenes, kept between showings and reused in order; those left over after a refresh go back to the pool.
class InventoryPanelController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowInventory();
    /// The slot at `index`, borrowing a new one from the pool when there is none yet.
    UI::AssetSlotView& GetAssetSlotIndex(int index);
    void SetActive(bool isActive);

    const std::vector<Engine::Ref<UI::AssetSlotView>>& Slots() const { return listSlotViews; }

private:
    void OnEnabled() override;
    void OnDestroyed() override;
    void GiveBackFrom(int count);

    Engine::Ref<Engine::SceneObject> layout;
    /// Shown in place of the grid when the bag holds nothing.
    Engine::Ref<Engine::SceneObject> emptyNote;
    std::vector<Engine::Ref<UI::AssetSlotView>> listSlotViews;
};

}  // namespace XLQ::Entry::Inventory
