/*
 * Fills the victory panel of a tower floor. OnShown handles the loot and the opening animation,
 * while ShowReward separately fills the first-clear block with borrowed slots, which are given
 * back when the player leaves by a button of the base panel.
 */
#include "stage/results/TowerVictoryView.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Tween.h"
#include "stage/GameplayModel.h"
#include "stage/hud/ViewModules.h"

namespace XLQ::Gameplay {

void TowerVictoryView::Describe(Engine::Fields& fields) {
    VictoryPanel::Describe(fields);
    fields("lootItemsView", lootItemsView)("btnVideoReward", btnVideoReward)("notifyDot", notifyDot);
    fields("towerVictoryView", towerVictoryView)("navigationTower", navigationTower);
    fields("obtainedItemsView", obtainedItemsView)("clearRewardView", clearRewardView);
    fields.Required("clearRewardAnchor", clearRewardAnchor);
}

void TowerVictoryView::OnShown() {
    const auto& loot = Model().LootItems();
    if (lootItemsView) {
        lootItemsView->EnableView(!loot.empty());
        if (!loot.empty()) lootItemsView->UpdateLootItemsView(loot);
    }
    // The block around the loot follows the same test as the list, so both vanish together when
    // nothing was picked up.
    if (obtainedItemsView) obtainedItemsView->SetActive(!loot.empty());
    if (navigationTower) navigationTower->SetActive(true);
    if (towerVictoryView) {
        towerVictoryView->SetActive(true);
        towerVictoryView->GetTransform().SetLocalScale(Engine::Vec2(0.85f));
        Engine::Tween::Scale(towerVictoryView->GetTransform(), Engine::Vec2(1), 0.35f).Eased(Engine::Ease::OutBack);
    }
    if (btnVideoReward) btnVideoReward->SetActive(false);
    if (notifyDot) notifyDot->SetActive(true);
}

// Null hides the whole reward block. An empty list leaves the block as it was and borrows no
// slots, since there is nothing to loop over.
void TowerVictoryView::ShowReward(const std::vector<Data::AssetStruct>* rewards) {
    if (!rewards) {
        if (clearRewardView) clearRewardView->SetActive(false);
        return;
    }
    if (clearRewardView && !rewards->empty()) clearRewardView->SetActive(true);
    clearAssetSlotViews.Show(*rewards, *clearRewardAnchor);
}

}  // namespace XLQ::Gameplay
