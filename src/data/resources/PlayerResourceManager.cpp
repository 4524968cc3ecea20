/*
 * Wraps the stock record so that a change is followed by a save and, where it applies, by news to
 * the rest of the game. The record changes first, so listeners that read a balance during the
 * event see the new amount. Gains and spends send an event and refresh the red dots, subject to
 * the flags of a gain; the methods for gear pieces and for inventory expansion only save.
 * Availability checks change nothing.
 */
#include "data/resources/PlayerResourceManager.h"

#include "core/events/EventDispatcher.h"
#include "data/DataManager.h"
#include "data/resources/AssetEvents.h"

namespace XLQ::Data {
namespace {

using GameEvent::EventDispatcher;

void AnnounceChange(const AssetStruct& stack) {
    EventDispatcher::Instance().Dispatch(
        AssetChangedEvent(stack.AssetType(), stack.AssetId(), /*updateImediately=*/true, /*justUpdateView=*/false));
}

void RefreshRedDots() {
    DataManager::Instance().UpdateDotNotifyStatus();
}

}  // namespace

const PlayerResource::Counters& PlayerResourceManager::GetPlayerResourceByType(AssetType type) const {
    return record.PlayerResourceType(type);
}

bool PlayerResourceManager::IsAssetAvailable(const AssetStruct& assetStruct, bool isFireWarning) const {
    return IsAssetAvailable(assetStruct.AssetType(), assetStruct.AssetId(), assetStruct.Value(), isFireWarning);
}

bool PlayerResourceManager::IsAssetAvailable(AssetType type, int assetId, int compare, bool isFireWarning) const {
    // An id without an entry counts as 0, so a `compare` of 0 passes for it. Gear makes `GetAsset`
    // throw.
    const bool isAvailable = GetAsset(type, assetId) >= compare;
    if (!isAvailable && isFireWarning) EventDispatcher::Instance().Dispatch(AssetInvaidWarning(type, assetId));
    return isAvailable;
}

void PlayerResourceManager::ConsumeAsset(const AssetStruct& assetStruct) {
    record.ConsumeResource(assetStruct);
    SaveData();
    AnnounceChange(assetStruct);
    RefreshRedDots();
}

// With both flags off only the record in memory changes, and the caller has to save later.
void PlayerResourceManager::GainAsset(const AssetStruct& assetStruct, bool withSavedFile, bool dispathNotify) {
    record.GainResource(assetStruct);
    if (withSavedFile) SaveData();
    if (dispathNotify) {
        AnnounceChange(assetStruct);
        RefreshRedDots();
    }
}

void PlayerResourceManager::GainAssets(const std::vector<AssetStruct>& assetStructs, bool withSavedFile,
                                       bool dispathNotify) {
    // With both flags on, three stacks cause four saves and four refreshes, counting the final
    // ones. With both off there is one of each, and no change event is sent.
    for (const auto& stack : assetStructs) GainAsset(stack, withSavedFile, dispathNotify);
    SaveData();
    RefreshRedDots();
}

void PlayerResourceManager::SetAssetToValue(const AssetStruct& assetStruct) {
    record.SetResources(assetStruct);
    SaveData();
    // The red dots are not refreshed here, unlike after a gain or a spend.
    AnnounceChange(assetStruct);
}

void PlayerResourceManager::GainGearItem(GearItem gearItem) {
    record.GainGearItem(std::move(gearItem));
    SaveData();
}

void PlayerResourceManager::GainGearItems(const GearItems& gearItems) {
    record.GainGearItems(gearItems);
    SaveData();
}

void PlayerResourceManager::RemoveGearFromInventory(const GearItem& gearItemData) {
    record.RemoveGear(gearItemData);
    SaveData();
}

void PlayerResourceManager::RemoveGearsFromInventory(const GearItems& listGearItems) {
    record.RemoveGears(listGearItems);
    SaveData();
}

void PlayerResourceManager::ChangeGearLevelData(const GearItem& currentItem, int newLevel, int newExp) {
    record.ChangeGearLevelData(currentItem, newLevel, newExp);
    SaveData();
}

bool PlayerResourceManager::IsInventoryAvailableSlots(int requireSlots) const {
    // The inventory can hold more than its capacity, which makes the difference negative: 52
    // pieces in 50 slots give -2, so even a request for 0 slots is refused.
    return GetCurrentGearInventoryWeight() - GetCurrentGearItemCount() >= requireSlots;
}

void PlayerResourceManager::ExpandGearInventoryLevel() {
    record.ExpandGearInventoryLevel();
    SaveData();
}

}  // namespace XLQ::Data
