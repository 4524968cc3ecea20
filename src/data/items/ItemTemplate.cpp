/*
 * Maps an item's content fields onto its members; among them, `itemId` is the one marked as
 * required.
 */
#include "data/items/ItemTemplate.h"

#include "engine/content/Fields.h"

namespace XLQ::Data {

void ItemTemplate::Describe(Engine::Fields& fields) {
    fields("assetType", assetType).Required("itemId", itemId);
    fields("itemName", itemName)("itemDesc", itemDesc)("itemIcon", itemIcon)("isDeprecated", isDeprecated);
}

}  // namespace XLQ::Data
