/*
 * Holds the content rules of the item shop: which offers a slot can draw and how a saved draw is
 * turned back into an offer. A draw yields only indexes, one per slot, and GetItemInConfig later
 * resolves slot and index through the slot's group. The lookups rely on the checks in the Describe
 * methods.
 */
#include "data/shop/ShopItemConfig.h"

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace XLQ::Data::Shop {

void ItemShopEntity::Describe(Engine::Fields& fields) {
    fields.Required("itemValue", itemValue)("itemCost", itemCost);
}

void GroupItemShopConfig::Describe(Engine::Fields& fields) {
    fields("listItem", listItem).Check(!listItem.empty(), "listItem", "needs an offer");
}

int GroupItemShopConfig::GetRandomIndex() const {
    return Engine::Random::Range(0, static_cast<int>(listItem.size()));
}

const ItemShopEntity& GroupItemShopConfig::GetItemByIndex(int itemIndex) const {
    // With three offers, indexes 0 to 2 are valid; a saved 3 is logged and gives the first offer,
    // which exists because Describe asks for a non-empty list.
    if (itemIndex >= 0 && itemIndex < std::ssize(listItem)) return listItem[itemIndex];
    Engine::Log::Error("There is no item by index {}", itemIndex);
    return listItem.front();
}

void ShopItemConfig::Describe(Engine::Fields& fields) {
    fields("freeRefreshPerDay", freeRefreshPerDay).Required("refreshCost", refreshCost);
    fields("delayFreeItem", delayFreeItem)("itemShopConfigs", itemShopConfigs);
    fields.Check(itemShopConfigs.size() == SHOP_SLOT, "itemShopConfigs", "needs a group for each of the eight slots");
}

std::map<int, int> ShopItemConfig::GetRandomShopItemIndexBySlot() const {
    std::map<int, int> draws;
    // Indexing here is unchecked and relies on Describe asking for exactly SHOP_SLOT groups.
    for (int slot = 0; slot < SHOP_SLOT; ++slot) draws[slot] = itemShopConfigs[slot]->GetRandomIndex();
    return draws;
}

const ItemShopEntity& ShopItemConfig::GetItemInConfig(int slotIndex, int itemIndex) const {
    // A slot outside the list throws std::out_of_range, unlike an unknown item index, which falls
    // back to the first offer.
    return itemShopConfigs.at(slotIndex)->GetItemByIndex(itemIndex);
}

}  // namespace XLQ::Data::Shop
