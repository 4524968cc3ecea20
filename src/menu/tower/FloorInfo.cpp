/*
 * Fills the box of a chosen floor: its name, clear reward, possible loot and play button. Each
 * showing fits the two slot lists to the floor's assets by reusing the slots already held,
 * borrowing what is lacking and returning the surplus to the pool; destruction returns the rest.
 * The play button depends on the available floor, which has to be set before a floor is shown,
 * whereas the tick on the clear reward comes from the tower data.
 */
#include "menu/tower/FloorInfo.h"

#include <fmt/format.h>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/DontDestroyObjectItem.h"
#include "core/pooling/ObjectPooler.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/tower/TowerConfig.h"
#include "data/tower/TowerDataManager.h"
#include "data/tower/TowerRewardConfig.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiText.h"
#include "menu/tower/TowerWords.h"
#include "stage/loot/GameLootConfig.h"

namespace XLQ::Entry::Tower {
namespace {

using Slots = std::vector<Engine::Ref<UI::AssetSlotView>>;

/// Shows `assets` on the slots of `slots` under `anchor`, borrowing the slots it lacks and giving back the rest.
void ShowAssets(Slots& slots, const std::vector<Data::AssetStruct>& assets, Engine::SceneObject& anchor,
                bool isTicked) {
    const auto* source = ConfigAssetRegistry::DontDestroyObjectItem();
    std::size_t used = 0;
    for (const auto& asset : assets) {
        if (used == slots.size()) {
            const auto copy = source ? source->GetAssetSlotItem() : nullptr;
            // With no source or no copy to borrow, the row ends early: the slots filled so far
            // stay and the remaining assets are not shown.
            if (!copy) break;
            slots.push_back(copy->GetComponent<UI::AssetSlotView>());
        }
        auto& slot = *slots[used++];
        slot.Init(anchor, false);
        slot.ShowAssetIcon(asset, isTicked);
    }
    // Here `used` is the number of slots filled, and the surplus leaves from the end: five slots
    // held for three assets give back the last two. An empty reference is just dropped.
    while (slots.size() > used) {
        if (const auto slot = slots.back())
            Common::Pooling::ObjectPooler::Instance().PushDontDestroyObjectItem(slot->Owner());
        slots.pop_back();
    }
}

}  // namespace

void FloorInfo::Describe(Engine::Fields& fields) {
    fields.Required("floorName", floorName)
        .Required("clearRewardAnchor", clearRewardAnchor)
        .Required("obtainableItemsAnchor", obtainableItemsAnchor)
        .Required("groupBtnPlay", groupBtnPlay)
        .Required("towerTicketRequire", towerTicketRequire);
}

void FloorInfo::ShowFloorInfo(int floorId) {
    // The pattern is parsed when the call runs, not checked by the compiler, so a change to it has
    // to keep fitting a single integer argument.
    floorName->SetText(fmt::format(fmt::runtime(TowerWords::FLOOR), floorId));
    // A highest first clear of 7 ticks the reward of floor 7 and of those below it.
    const bool isCleared = Data::DataManager::Instance().TowerDataManager().FirstClearHighestLevel() >= floorId;
    ShowAssets(clearAssetSlotViews, TowerRewardConfig::GetClearReward(floorId), *clearRewardAnchor, isCleared);

    std::vector<Data::AssetStruct> obtainable;
    const auto loot = Gameplay::GameLootConfig::GetTowerLootConfig(floorId);
    for (const auto& row : loot.LootItems())
        // A row's own amount is a placeholder: what drops carries its base value.
        if (row.AssetStruct()) obtainable.push_back(row.AssetStruct()->WithValue(row.BaseValue()));
    ShowAssets(obtainableAssetSlotViews, obtainable, *obtainableItemsAnchor, false);
    UpdateGroupPlayBtn(floorId);
}

void FloorInfo::UpdateGroupPlayBtn(int floorId) {
    // With floor 5 available, floor 6 is locked, floor 5 plays without a ticket and floor 4 is a
    // replay that shows its ticket price.
    if (floorId > availableFloor) {
        groupBtnPlay->SetInteractable(false);
        groupBtnPlay->SetClickThrough(true);
        groupBtnPlay->SetAlpha(0.5f);
        towerTicketRequire->SetActive(false);
        return;
    }
    // Undoes each setting of the locked state, since the same button serves whichever floor is
    // shown next.
    groupBtnPlay->SetInteractable(true);
    groupBtnPlay->SetClickThrough(false);
    groupBtnPlay->SetAlpha(1);
    const bool isReplay = floorId < availableFloor;
    towerTicketRequire->SetActive(isReplay);
    if (isReplay)
        towerTicketRequire->ShowAssetIcon(ConfigAssetRegistry::TowerConfig()->GetTicketRequireForReplayTower(floorId),
                                          false);
}

bool FloorInfo::IsTicketRequireShown() const {
    return towerTicketRequire->Owner().IsActiveSelf();
}

// Answers from the button itself, so it speaks for the floor last given to UpdateGroupPlayBtn.
bool FloorInfo::IsPlayable() const {
    return groupBtnPlay->IsInteractable();
}

// Covers just the two borrowed lists; the ticket slot is a field of the box itself and is not
// given to the pool.
void FloorInfo::OnDestroyed() {
    // The borrowed slots outlive the menu; they go back rather than with it.
    for (auto* slots : {&clearAssetSlotViews, &obtainableAssetSlotViews})
        for (const auto& slot : *slots)
            if (slot) Common::Pooling::ObjectPooler::Instance().PushDontDestroyObjectItem(slot->Owner());
}

}  // namespace XLQ::Entry::Tower
