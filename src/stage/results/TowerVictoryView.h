#pragma once

#include "stage/results/ResultSlots.h"
#include "stage/results/VictoryPanel.h"

namespace XLQ::Gameplay {

class LootItemsView;

/// The panel of a cleared tower floor, and of the playground: the loot picked up and, on a first clear, the floor's
/// reward. The tower offers no video to double the loot.
class TowerVictoryView final : public VictoryPanel {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowReward(const std::vector<Data::AssetStruct>* rewards) override;
    int ClearRewardCount() const { return clearAssetSlotViews.Count(); }

private:
    void OnShown() override;
    void OnLeaving() override { clearAssetSlotViews.GiveBack(); }

    ResultSlots clearAssetSlotViews;
    Engine::Ref<LootItemsView> lootItemsView;
    Engine::Ref<Engine::SceneObject> btnVideoReward, notifyDot, towerVictoryView, navigationTower, obtainedItemsView;
    Engine::Ref<Engine::SceneObject> clearRewardView, clearRewardAnchor;
};

}  // namespace XLQ::Gameplay
