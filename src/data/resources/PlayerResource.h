#pragma once

#include <map>

#include "data/items/GearItemData.h"
#include "data/resources/AssetStruct.h"
#include "data/save/DataObject.h"

namespace XLQ::Data {

/// The player's stock: currencies, materials and keys, and the gear that no hero wears.
class PlayerResource final : public DataObject {
public:
    /// Amounts by id. An id that is absent counts as 0.
    using Counters = std::map<int, int>;

    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.PlayerResource";
    std::string_view SerialName() const override { return SERIAL_NAME; }
    void Serialize(Engine::Serial::Members& members) override;

    bool IsInitedResource() const { return isInitedResource; }
    /// Grants the starting resources, once.
    void InitPlayerResource();

    /// Gear has no counters: asking for that kind throws, here and in `GetAsset` and `SetResources`.
    const Counters& PlayerResourceType(AssetType type) const;
    int GetAsset(AssetType type, int assetId) const;

    /// These two ignore the amount's sign. A balance stops at 0 and at the top of its range.
    /// Gaining a gear stack gives one random piece of its tier; spending one does nothing.
    void GainResource(const AssetStruct& assetStruct);
    void ConsumeResource(const AssetStruct& assetStruct);
    void SetResources(const AssetStruct& assetStruct);

    /// In order of arrival.
    const GearItems& GearsItemData() const { return gearsItemData; }
    /// Takes the piece even when the inventory is full: the capacity only stops the player opening more chests.
    void GainGearItem(GearItem gearItem);
    void GainGearItems(const GearItems& gearItems);
    /// These log an error for a piece that is not in the inventory.
    void RemoveGear(const GearItem& gearItem);
    void RemoveGears(GearItems listGearItems);
    void ChangeGearLevelData(const GearItem& currentItem, int newLevel, int newExp);

    int GearInventoryLevel() const;
    /// The capacity, in pieces.
    int InventoryWeight() const;
    void ExpandGearInventoryLevel();

private:
    static Counters PlayerResource::*CountersOf(AssetType type);
    void ModifyPlayerResource(const AssetStruct& change);
    GearItems::iterator FindGear(const GearItem& gearItem);

    bool isInitedResource = false;
    Counters playerAssetTypeResource;
    Counters playerItemTypeResource;
    GearItems gearsItemData;
    int gearInventoryLevel = 1;
};

}  // namespace XLQ::Data
