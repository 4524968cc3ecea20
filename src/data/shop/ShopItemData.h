/*
 * Defines what the item shop saves: the redraws left, two time stamps and the state of each slot.
 * A slot stores only an index into its configured group, so the offer and its price come from the
 * current content at each lookup, and reordering a group changes what a saved slot sells.
 */
#pragma once

#include <map>

#include "data/save/DataObject.h"

namespace XLQ::Data {

/// What one slot of the item shop offers today.
struct ItemShopStatus {
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.ItemShopStatus";

    void Serialize(Engine::Serial::Members& members) {
        members("itemIndexInConfig", itemIndexInConfig)("isSold", isSold);
    }

    int itemIndexInConfig = 0;  ///< Within the slot's group.
    bool isSold = false;
};

struct ShopItemData final : DataObject {
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.ShopItemData";
    std::string_view SerialName() const override { return SERIAL_NAME; }

    void Serialize(Engine::Serial::Members& members) override {
        members("freeRefreshCount", freeRefreshCount);
        members("lastTimeCheckInShop", lastTimeCheckInShop);
        members("lastTimeClaimFreeItem", lastTimeClaimFreeItem);
        members("itemShopStatusDictionary", itemShopStatusDictionary);
    }

    // Free redraws still left, not those used: each day's draw refills it and redraws count it
    // down to 0.
    int freeRefreshCount = 0;
    Engine::DateTime lastTimeCheckInShop;
    Engine::DateTime lastTimeClaimFreeItem;
    std::map<int, ItemShopStatus> itemShopStatusDictionary;  ///< By slot, from 0.
};

}  // namespace XLQ::Data
