#pragma once

#include <map>
#include <vector>

#include "data/items/GearItemData.h"
#include "data/items/GearTemplate.h"

namespace XLQ::Data {

/// The catalogue of gear, and the numbers of levelling, selling and storing it.
class GearItemDatabase {
public:
    static constexpr int MAX_GEAR_LEVEL = 20;
    static constexpr int DEFAULT_INVENTORY_WEIGHT = 24;
    static constexpr int SLOT_COUNT_PER_LEVEL = 12;
    static constexpr int MAX_GEAR_INVENTORY_LEVEL = 10;

    void Describe(Engine::Fields& fields);

    /// An id whose digit is out of range logs an error and reads as `Common`, or as `Helmet`.
    static GearTier GetGearTierById(int gearItemId);
    static GearType GetGearTypeById(int gearItemId);
    static int GetSlotCountByInventoryLevel(int level);

    /// An unknown id logs an error and gives the default template; one that names no tier throws.
    const GearTemplate& GetGearTemplateById(int gearId) const;
    /// Whether the catalogue has that id, asked without logging anything.
    bool HasGearTemplate(int gearId) const;
    int GetRandomGearItemIdByTier(GearTier gearTier) const;

    /// The exp that gear of this tier needs to pass `level`.
    static int GetGearMaxExpAtLevel(GearTier gearTier, int level);
    /// The exp that gear of this tier and level gives when it is fused into another.
    static int GetGearFuseExp(GearTier gearTier, int level);
    /// The price of fusing one piece of `gearTier` and `level` into a piece of `promoteGearTier`.
    AssetStruct GetGearFusePriceRequire(GearTier promoteGearTier, GearTier gearTier, int level) const;
    AssetStruct GetGearFusePriceRequire(GearTier promoteGearTier, const GearItems& listGears) const;

    AssetStruct GetGearSalePrice(GearTier gearTier, int level) const;
    AssetStruct GetGearSalePrice(const GearItemData& gearItemData) const;
    AssetStruct GetListGearSalePrice(const GearItems& listGears) const;
    AssetStruct GetExpandInventoryPrice() const { return baseExpandInventoryPrice; }

    Engine::Sprite GetGearItemBg(GearTier gearTier) const;
    Engine::Color GetColorGearByTier(GearTier tier) const;

private:
    GearTier TierOf(const GearItemData& gear) const { return GetGearTemplateById(gear.gearItemId).GearTier(); }

    std::vector<Engine::Sprite> listGearItemBg;  ///< By tier, `Common` first; so are the colours.
    GearTemplate defaultGearTemplate;
    std::vector<Engine::Color> gearColorByTier;
    AssetStruct baseSalePrice;  ///< Gives only the currency.
    AssetStruct baseFusePrice;
    AssetStruct baseExpandInventoryPrice;
    std::map<GearTier, std::vector<GearTemplate>> gearTypeDatabase;
};

}  // namespace XLQ::Data
