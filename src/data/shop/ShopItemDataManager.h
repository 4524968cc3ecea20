#pragma once

#include "data/save/RecordManager.h"
#include "data/shop/ShopItemConfig.h"
#include "data/shop/ShopItemData.h"

namespace XLQ::Data {

/// The daily item shop: what each slot offers and which are sold. Slot 0 is given for a video and comes back after
/// a wait. Every change but the two plain setters saves; the screen charges and grants.
class ShopItemDataManager final : public RecordManager<ShopItemData> {
public:
    static constexpr std::string_view SHOP_ITEM_DATA_FILE = "ShopItemData.binary";

    ShopItemDataManager();

    /// An unreadable file gives an empty shop, quietly; its next opening draws it.
    void LoadData() override;

    /// Whether `moment` lies on a later day than the last opening or draw.
    bool IsTimeToRefreshShop(Engine::DateTime moment) const;
    /// A new day's draw, which also restores the free redraws and the free slot.
    void RefreshShopByDay();
    /// A redraw that the player asked for. It uses up a free one if any is left.
    void RefreshShopByPurchase();
    int FreeRefreshCount() const { return record.freeRefreshCount; }
    Engine::DateTime LastTimeCheckInShop() const { return record.lastTimeCheckInShop; }
    void SetLastTimeCheckInShop(Engine::DateTime moment) { record.lastTimeCheckInShop = moment; }

    /// The offers by slot.
    std::map<int, Shop::ItemShopEntity> GetShopItemSelling() const;
    const Shop::ItemShopEntity& GetItemShopEntityBySlotIndex(int slotIndex) const;
    /// A slot that was never drawn reads as sold here, but not in `IsSoldSlotIndex`.
    ItemShopStatus GetItemShopStatus(int slotIndex) const;
    bool IsSoldSlotIndex(int slotIndex) const;
    void BuyItem(int slotIndex) { SetSold(slotIndex, true); }
    void SoldSlotIndex(int slotIndex) { SetSold(slotIndex, true); }

    /// Marks the slot sold and starts the wait.
    void ClaimFreeSlot(int slotIndex);
    void SetFreeSlotItem(int slotIndex) { SetSold(slotIndex, false); }
    Engine::DateTime LastTimeClaimFreeItem() const { return record.lastTimeClaimFreeItem; }
    void SetLastTimeClaimFreeItem(Engine::DateTime moment) { record.lastTimeClaimFreeItem = moment; }
    /// Whether the wait is over and a video is ready.
    bool IsAvailableFreeShopItem() const;

private:
    void InitFreshRecord() override { StartDay(); }
    void StartDay();
    void DrawSlots();
    void SetSold(int slotIndex, bool isSold);
};

}  // namespace XLQ::Data
