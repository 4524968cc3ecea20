/*
 * Gives one point of lookup for currencies, items and gear. Currencies and items are read as lists
 * and indexed by id in two separate maps, so the same id may exist in both. Gear questions are
 * passed on to the linked gear catalogue, which has its own default template and its own rules for
 * bad ids. Describe has to run before the lookups, since it fills the maps and the link.
 */
#include "data/items/ItemDatabase.h"

#include <stdexcept>

#include "engine/platform/Log.h"

namespace XLQ::Data {
namespace {

ItemDatabase::Templates IndexById(const std::vector<ItemTemplate>& templates, std::string_view listName) {
    ItemDatabase::Templates byId;
    for (std::size_t index = 0; index < templates.size(); ++index) {
        const int id = templates[index].ItemId();
        // The first template with an id stays, because emplace does not replace an existing entry.
        // A later duplicate is logged with its place in the list and left out.
        if (!byId.emplace(id, templates[index]).second)
            Engine::Log::Error("{} exist id: {} at index {}", listName, id, index);
    }
    return byId;
}

}  // namespace

void ItemDatabase::Describe(Engine::Fields& fields) {
    // The lists are only needed while reading; the maps keep their own copies of the templates.
    std::vector<ItemTemplate> assetTemplates, itemTemplates;
    fields("defaultTemplate", defaultTemplate)("defaultItemBg", defaultItemBg);
    fields("assetTemplates", assetTemplates)("itemTemplates", itemTemplates);
    // This link is mandatory because most of the gear methods below go through it without a check.
    fields.Required("gearItemDatabase", gearItemDatabase);
    assetTypeDatabase = IndexById(assetTemplates, "AssetTemplates");
    itemTypeDatabase = IndexById(itemTemplates, "ItemTemplate");
}

const ItemTemplate* ItemDatabase::Find(AssetType type, int itemId) const {
    // Every type other than Asset ends up in the item map, so callers rule out gear before they
    // call this.
    const Templates& templates = type == AssetType::Asset ? assetTypeDatabase : itemTypeDatabase;
    const auto found = templates.find(itemId);
    return found == templates.end() ? nullptr : &found->second;
}

const ItemTemplate& ItemDatabase::GetItemTemplate(AssetType assetType, int itemId) const {
    switch (assetType) {
        case AssetType::Gear:
            // Gear skips the maps here, so an unknown gear id gives the gear catalogue's default
            // template, not the one of this class.
            return GetGearTemplateById(itemId);
        case AssetType::Asset:
        case AssetType::Item:
            if (const auto* found = Find(assetType, itemId)) return *found;
            Engine::Log::Error("Missing item database type: {} Id: {}", Engine::NameOf(assetType), itemId);
            return defaultTemplate;
    }
    // The three cases above all return, so this is reached only by a type value that none of them
    // names.
    throw std::logic_error(fmt::format("Missing asset type database: {}", static_cast<int>(assetType)));
}

const ItemTemplate& ItemDatabase::GetItemTemplate(const AssetStruct& assetStruct) const {
    return GetItemTemplate(assetStruct.AssetType(), assetStruct.AssetId());
}

bool ItemDatabase::IsDeprecatedItem(AssetType type, int itemId) const {
    // Gear is turned away before the search, as its id would otherwise be looked up among the
    // items.
    if (type != AssetType::Asset && type != AssetType::Item) return true;
    // Calls Find directly, so asking about an unknown id logs no error, unlike GetItemTemplate.
    const auto* found = Find(type, itemId);
    return !found || found->IsDeprecated();
}

std::vector<AssetStruct> ItemDatabase::GetAssetStructsFromGearItemsData(const GearItems& gearItemDatas) {
    std::vector<AssetStruct> stacks;
    // Each piece becomes its own stack of one, in the same order; equal designs are not merged.
    // The pointers are dereferenced unchecked, so the list must hold no null.
    for (const auto& gear : gearItemDatas) stacks.push_back(gear->GetAssetStructForm());
    return stacks;
}

const GearTemplate& ItemDatabase::GetGearTemplateById(int gearId) const {
    // The reference points into the gear catalogue, so it must not be kept longer than that
    // catalogue lives.
    return gearItemDatabase->GetGearTemplateById(gearId);
}

bool ItemDatabase::HasGearTemplate(int gearId) const {
    return gearItemDatabase->HasGearTemplate(gearId);
}

int ItemDatabase::GetRandomGearItemIdByTier(GearTier gearTier) const {
    return gearItemDatabase->GetRandomGearItemIdByTier(gearTier);
}

int ItemDatabase::GetGearMaxExpAtLevel(GearTier gearTier, int level) const {
    // The exp formulas are static and read no configured data, so these two calls do not touch the
    // link.
    return GearItemDatabase::GetGearMaxExpAtLevel(gearTier, level);
}

int ItemDatabase::GetGearFuseExp(GearTier gearTier, int level) const {
    return GearItemDatabase::GetGearFuseExp(gearTier, level);
}

AssetStruct ItemDatabase::GetGearFusePriceRequire(GearTier promoteGearTier, GearTier gearTier, int level) const {
    return gearItemDatabase->GetGearFusePriceRequire(promoteGearTier, gearTier, level);
}

AssetStruct ItemDatabase::GetGearFusePriceRequire(GearTier promoteGearTier, const GearItems& listGears) const {
    // The whole list is priced against one target tier, the tier of the piece being improved.
    return gearItemDatabase->GetGearFusePriceRequire(promoteGearTier, listGears);
}

AssetStruct ItemDatabase::GetGearSalePrice(GearTier gearTier, int level) const {
    return gearItemDatabase->GetGearSalePrice(gearTier, level);
}

AssetStruct ItemDatabase::GetGearSalePrice(const GearItemData& gearItemData) const {
    return gearItemDatabase->GetGearSalePrice(gearItemData);
}

AssetStruct ItemDatabase::GetListGearSalePrice(const GearItems& listGears) const {
    // Adds up the single sale prices, so selling pieces together brings no bonus or discount.
    return gearItemDatabase->GetListGearSalePrice(listGears);
}

AssetStruct ItemDatabase::GetExpandInventoryPrice() const {
    return gearItemDatabase->GetExpandInventoryPrice();
}

Engine::Sprite ItemDatabase::GetGearItemBg(GearTier gearTier) const {
    return gearItemDatabase->GetGearItemBg(gearTier);
}

Engine::Color ItemDatabase::GetColorGearByTier(GearTier tier) const {
    return gearItemDatabase->GetColorGearByTier(tier);
}

}  // namespace XLQ::Data
