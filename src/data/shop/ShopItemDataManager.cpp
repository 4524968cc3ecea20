/*
 * Runs the daily item shop on top of the saved record and the shop content. A new day goes through
 * StartDay, which refills the free redraws, clears the free slot's wait and draws the slots; a
 * player's redraw only takes one from the count and draws. Offers are then resolved from the saved
 * indexes on demand.
 */
#include "data/shop/ShopItemDataManager.h"

#include <algorithm>

#include "core/util/TimeHelper.h"
#include "data/save/DataLinks.h"

namespace XLQ::Data {
namespace {

const Shop::ShopItemConfig& Config() {
    return *ConfigAssetRegistry::ShopItemConfig();
}

}  // namespace

ShopItemDataManager::ShopItemDataManager() : RecordManager(SHOP_ITEM_DATA_FILE, "") {}

void ShopItemDataManager::LoadData() {
    // Only a missing file is drawn and saved here. After an unreadable one the record stays blank
    // and unsaved, with no slots in its map.
    if (ReadFile() == LoadResult::Missing) RefreshShopByDay();
}

bool ShopItemDataManager::IsTimeToRefreshShop(Engine::DateTime moment) const {
    // Midnight itself counts: an opening stamps the shop, so a draw that it missed would not come that day.
    return TimeHelper::IsPassedDay(record.lastTimeCheckInShop, moment);
}

void ShopItemDataManager::RefreshShopByDay() {
    StartDay();
    SaveData();
}

void ShopItemDataManager::RefreshShopByPurchase() {
    // Raising the count to at least 1 before subtracting keeps it from going negative: 3 becomes
    // 2, and 0 stays 0.
    record.freeRefreshCount = std::max(record.freeRefreshCount, 1) - 1;
    DrawSlots();
    SaveData();
}

std::map<int, Shop::ItemShopEntity> ShopItemDataManager::GetShopItemSelling() const {
    std::map<int, Shop::ItemShopEntity> offers;
    for (int slot = 0; slot < Shop::ShopItemConfig::SHOP_SLOT; ++slot)
        offers[slot] = GetItemShopEntityBySlotIndex(slot);
    return offers;
}

const Shop::ItemShopEntity& ShopItemDataManager::GetItemShopEntityBySlotIndex(int slotIndex) const {
    // A slot that was never drawn has index 0 in its default status, so it shows the first offer
    // of its group.
    return Config().GetItemInConfig(slotIndex, GetItemShopStatus(slotIndex).itemIndexInConfig);
}

ItemShopStatus ShopItemDataManager::GetItemShopStatus(int slotIndex) const {
    const auto found = record.itemShopStatusDictionary.find(slotIndex);
    return found == record.itemShopStatusDictionary.end() ? ItemShopStatus{.isSold = true} : found->second;
}

bool ShopItemDataManager::IsSoldSlotIndex(int slotIndex) const {
    return record.itemShopStatusDictionary.contains(slotIndex) && GetItemShopStatus(slotIndex).isSold;
}

void ShopItemDataManager::ClaimFreeSlot(int slotIndex) {
    // Stamped before SetSold, whose save then writes the stamp and the sold mark together.
    record.lastTimeClaimFreeItem = TimeHelper::Now();
    SetSold(slotIndex, true);
}

bool ShopItemDataManager::IsAvailableFreeShopItem() const {
    const Engine::DateTime endOfWait = record.lastTimeClaimFreeItem + std::chrono::seconds(Config().DelayFreeItem());
    // The comparison is strict: with a delay of 7200 seconds, a claim at 10:00:00 opens the slot
    // just after 12:00:00. The video is asked for only once the wait is over.
    return endOfWait < TimeHelper::Now() && Engine::GetSystem<DataLinks>().isVideoRewardAvailable();
}

// Must not save, because InitFreshRecord also runs it while a fresh record is being built;
// RefreshShopByDay saves afterwards.
void ShopItemDataManager::StartDay() {
    record.freeRefreshCount = std::max(Config().FreeRefreshPerDay(), 0);
    record.lastTimeClaimFreeItem = {};
    DrawSlots();
}

void ShopItemDataManager::DrawSlots() {
    record.lastTimeCheckInShop = TimeHelper::Now();
    for (const auto& [slot, itemIndex] : Config().GetRandomShopItemIndexBySlot())
        record.itemShopStatusDictionary[slot] = {.itemIndexInConfig = itemIndex, .isSold = false};
}

void ShopItemDataManager::SetSold(int slotIndex, bool isSold) {
    const auto found = record.itemShopStatusDictionary.find(slotIndex);
    // A slot that was never drawn is not added here, so it keeps reading as undrawn.
    if (found != record.itemShopStatusDictionary.end()) found->second.isSold = isSold;
    SaveData();
}

}  // namespace XLQ::Data
