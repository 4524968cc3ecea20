#pragma once

#include <map>
#include <vector>

#include "core/config/ConfigLink.h"
#include "data/resources/AssetStruct.h"

namespace XLQ::Data::Shop {

/// One offer of the item shop.
struct ItemShopEntity {
    void Describe(Engine::Fields& fields);

    AssetStruct itemValue;
    AssetStruct itemCost;  ///< Not charged in the free slot.
};

/// The offers from which one slot draws; there is at least one.
class GroupItemShopConfig {
public:
    void Describe(Engine::Fields& fields);

    const std::vector<ItemShopEntity>& ListItem() const { return listItem; }
    int GetRandomIndex() const;
    /// A saved index may outlive its offer: that is logged, and gives the first offer.
    const ItemShopEntity& GetItemByIndex(int itemIndex) const;

private:
    std::vector<ItemShopEntity> listItem;
};

/// The rules of the daily item shop and the group behind each of its slots.
class ShopItemConfig {
public:
    static constexpr int SHOP_SLOT = 8;

    void Describe(Engine::Fields& fields);

    int FreeRefreshPerDay() const { return freeRefreshPerDay; }
    /// The price of a redraw once the free ones are used.
    AssetStruct RefreshCost() const { return refreshCost; }
    /// Seconds until the free slot can be claimed again.
    int DelayFreeItem() const { return delayFreeItem; }

    /// Draws an item index for each slot.
    std::map<int, int> GetRandomShopItemIndexBySlot() const;
    const ItemShopEntity& GetItemInConfig(int slotIndex, int itemIndex) const;

private:
    int freeRefreshPerDay = 5;
    AssetStruct refreshCost;
    int delayFreeItem = 7200;
    std::vector<ConfigLink<GroupItemShopConfig>> itemShopConfigs;
};

}  // namespace XLQ::Data::Shop
