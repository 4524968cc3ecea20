#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class UiGroup;
class UiText;
}  // namespace Engine

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Entry::Tower {

/// The tower menu's box about the chosen floor: its first-clear reward, ticked once taken, the loot it may drop,
/// and the play button with the replay price of a cleared floor. A floor above the next one cannot be played. Slots
/// are borrowed from the pool that outlasts scenes, and the surplus given back.
class FloorInfo final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowFloorInfo(int floorId);
    void UpdateGroupPlayBtn(int floorId);
    void SetAvailableFloor(int value) { availableFloor = value; }
    int AvailableFloor() const { return availableFloor; }

    const std::vector<Engine::Ref<UI::AssetSlotView>>& ClearSlots() const { return clearAssetSlotViews; }
    const std::vector<Engine::Ref<UI::AssetSlotView>>& ObtainableSlots() const { return obtainableAssetSlotViews; }
    bool IsTicketRequireShown() const;
    bool IsPlayable() const;

private:
    void OnDestroyed() override;

    Engine::Ref<Engine::UiText> floorName;
    Engine::Ref<Engine::SceneObject> clearRewardAnchor, obtainableItemsAnchor;
    Engine::Ref<Engine::UiGroup> groupBtnPlay;
    int availableFloor = 1;
    std::vector<Engine::Ref<UI::AssetSlotView>> clearAssetSlotViews, obtainableAssetSlotViews;
    Engine::Ref<UI::AssetSlotView> towerTicketRequire;
};

}  // namespace XLQ::Entry::Tower
