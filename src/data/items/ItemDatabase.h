#pragma once

#include <map>
#include <vector>

#include "core/config/ConfigLink.h"
#include "data/items/GearItemDatabase.h"

namespace XLQ::Data {

/// The catalogue of everything that the player can own.
class ItemDatabase {
public:
    using Templates = std::map<int, ItemTemplate>;

    void Describe(Engine::Fields& fields);

    /// The currencies, and the materials and keys, by id.
    const Templates& AssetTypeDatabase() const { return assetTypeDatabase; }
    const Templates& ItemTypeDatabase() const { return itemTypeDatabase; }
    /// The slot background of whatever is not gear.
    Engine::Sprite DefaultItemBg() const { return defaultItemBg; }

    /// An unknown id logs an error and gives the default template.
    const ItemTemplate& GetItemTemplate(AssetType assetType, int itemId) const;
    const ItemTemplate& GetItemTemplate(const AssetStruct& assetStruct) const;
    /// Whether the item inventory leaves it out, as it does unknown ids and all gear.
    bool IsDeprecatedItem(AssetType type, int itemId) const;

    static std::vector<AssetStruct> GetAssetStructsFromGearItemsData(const GearItems& gearItemDatas);

    // These ask the gear catalogue; see GearItemDatabase.
    const GearTemplate& GetGearTemplateById(int gearId) const;
    bool HasGearTemplate(int gearId) const;
    int GetRandomGearItemIdByTier(GearTier gearTier) const;
    int GetGearMaxExpAtLevel(GearTier gearTier, int level) const;
    int GetGearFuseExp(GearTier gearTier, int level) const;
    AssetStruct GetGearFusePriceRequire(GearTier promoteGearTier, GearTier gearTier, int level) const;
    AssetStruct GetGearFusePriceRequire(GearTier promoteGearTier, const GearItems& listGears) const;
    AssetStruct GetGearSalePrice(GearTier gearTier, int level) const;
    AssetStruct GetGearSalePrice(const GearItemData& gearItemData) const;
    AssetStruct GetListGearSalePrice(const GearItems& listGears) const;
    AssetStruct GetExpandInventoryPrice() const;
    Engine::Sprite GetGearItemBg(GearTier gearTier) const;
    Engine::Color GetColorGearByTier(GearTier tier) const;

private:
    const ItemTemplate* Find(AssetType type, int itemId) const;

    ItemTemplate defaultTemplate;
    Engine::Sprite defaultItemBg;
    Templates assetTypeDatabase;
    Templates itemTypeDatabase;
    ConfigLink<GearItemDatabase> gearItemDatabase;
};

}  // namespace XLQ::Data
