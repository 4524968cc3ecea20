#pragma once

#include <vector>

#include "data/resources/PlayerResource.h"
#include "data/save/RecordManager.h"

namespace XLQ::Data {

/// Every change of the player's stock goes through here, to be saved and announced. The rules are PlayerResource's.
class PlayerResourceManager final : public RecordManager<PlayerResource> {
public:
    static constexpr std::string_view PLAYER_RESOURCE_FILE = "PlayerResource.binary";

    PlayerResourceManager() : RecordManager(PLAYER_RESOURCE_FILE, "PlayerResource Error: ") {}

    int GetAsset(AssetType type, int assetId) const { return record.GetAsset(type, assetId); }
    const PlayerResource::Counters& GetPlayerResourceByType(AssetType type) const;

    /// With `isFireWarning`, a shortage makes the asset's counter flash.
    bool IsAssetAvailable(const AssetStruct& assetStruct, bool isFireWarning) const;
    bool IsAssetAvailable(AssetType type, int assetId, int compare, bool isFireWarning) const;

    /// Does not test the balance: ask `IsAssetAvailable` first.
    void ConsumeAsset(const AssetStruct& assetStruct);
    void GainAsset(const AssetStruct& assetStruct, bool withSavedFile, bool dispathNotify);
    /// Gains each stack with these flags; whatever they say, it ends by saving and refreshing the red dots.
    void GainAssets(const std::vector<AssetStruct>& assetStructs, bool withSavedFile, bool dispathNotify);
    void SetAssetToValue(const AssetStruct& assetStruct);

    const GearItems& GetPlayerGearItems() const { return record.GearsItemData(); }
    void GainGearItem(GearItem gearItem);
    void GainGearItems(const GearItems& gearItems);
    void RemoveGearFromInventory(const GearItem& gearItemData);
    void RemoveGearsFromInventory(const GearItems& listGearItems);
    void ChangeGearLevelData(const GearItem& currentItem, int newLevel, int newExp);

    int GetCurrentGearItemCount() const { return static_cast<int>(record.GearsItemData().size()); }
    int GetCurrentGearInventoryWeight() const { return record.InventoryWeight(); }
    int GetCurrentGearInventoryLevel() const { return record.GearInventoryLevel(); }
    bool IsInventoryAvailableSlots(int requireSlots) const;
    void ExpandGearInventoryLevel();

private:
    void InitFreshRecord() override { record.InitPlayerResource(); }
};

}  // namespace XLQ::Data
