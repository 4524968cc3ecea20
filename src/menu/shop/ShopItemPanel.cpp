/*
 * Runs the daily shop screen: it draws the offers, counts down to the next day and to the next
 * free item, and carries a purchase from the tap to the grant. Enabling goes through `OnActive`,
 * which checks in, redraws the slots, then the refresh button, then slot 0; a refresh of the
 * offers ends there too. The record holds offers, sold marks and claim times, and the screen reads
 * them again for each redraw. A purchase passes from `BuyItem` through a question to
 * `OnConfirmPurchase`, and for slot 0 on to `OnFinishedVideo`, with `selectedSlotIndex` linking
 * the steps.
 */
#include "menu/shop/ShopItemPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/config/ConfigAssetRegistry.h"
#include "core/covers/ScreenCover.h"
#include "core/events/EventDispatcher.h"
#include "core/events/NotifyEvents.h"
#include "core/sound/SoundManager.h"
#include "core/util/TimeHelper.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/shop/ShopItemConfig.h"
#include "data/shop/ShopItemDataManager.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiText.h"
#include "menu/common/BagRoom.h"
#include "menu/shop/ItemShopSlotView.h"
#include "menu/shop/TimeSpanText.h"
#include "online/AdsManager.h"

using XLQ::Data::Shop::ShopItemConfig;

namespace XLQ::Entry::Shop {

namespace {

Data::ShopItemDataManager& Record() {
    return Data::DataManager::Instance().ShopItemDataManager();
}
Data::PlayerResourceManager& Resources() {
    return Data::DataManager::Instance().PlayerResourceManager();
}
const ShopItemConfig& Config() {
    return *ConfigAssetRegistry::ShopItemConfig();
}
constexpr int FREE_SLOT = 0;

/// Whole seconds from now to a moment; a moment that has passed gives 0.
long long SecondsUntil(Engine::DateTime moment) {
    // The cast drops the fraction, so 59.9 seconds left gives 59 and 0.4 gives 0.
    return std::max<long long>(0, std::chrono::duration_cast<std::chrono::seconds>(moment - TimeHelper::Now()).count());
}

// Counted from the last claim: one at 10:00:00 with a delay of 600 seconds ends at 10:10:00.
Engine::DateTime EndOfFreeWait() {
    return Record().LastTimeClaimFreeItem() + std::chrono::seconds(Config().DelayFreeItem());
}

// Sent both when slot 0 opens and when it has been claimed. The notice carries only its type, so a
// listener has to look up which of the two happened.
void AnnounceFreeSlot() {
    GameEvent::EventDispatcher::Instance().Dispatch(Notification::NotifyEvent(Notification::NotifyType::FreeShopItem));
}

}  // namespace

void ShopItemPanel::Describe(Engine::Fields& fields) {
    fields.Required("itemShopSlotViews", itemShopSlotViews)
        .Required("txtRefreshDay", txtRefreshDay)
        .Required("txtRefreshButton", txtRefreshButton)
        .Required("txtFreeSlotButton", txtFreeSlotButton)
        .Required("refreshCost", refreshCost);
    fields.Action("OnPurchaseRefreshShop", this, &ShopItemPanel::OnPurchaseRefreshShop);
}

void ShopItemPanel::OnCreated() {
    // A wrong count is logged and not fatal: `UpdateShopItemSlots` stops at the smaller of the two
    // numbers.
    if (std::ssize(itemShopSlotViews) != ShopItemConfig::SHOP_SLOT)
        Engine::Log::Error("The item shop shows {} slots for {} offers", itemShopSlotViews.size(),
                           ShopItemConfig::SHOP_SLOT);
    refreshCost->ShowAssetIcon(Config().RefreshCost(), false);
}

void ShopItemPanel::OnEnabled() {
    OnActive();
}

// Both countdowns stop with the screen, and the slots give their borrowed widgets back.
// `OnEnabled` redraws everything, so nothing has to be kept here.
void ShopItemPanel::OnDisabled() {
    refreshDayShopRoutine.Stop();
    refreshFreeItemRoutine.Stop();
    for (const auto& slot : itemShopSlotViews)
        if (slot) slot->Disable();
}

void ShopItemPanel::SetActive(bool active) {
    Owner().SetActive(active);
}

// The order matters. The check-in may replace the offers, so it precedes the drawing, and slot 0
// comes last because its tick follows the wait, over the sold mark passed to `ShowItemView`.
void ShopItemPanel::OnActive() {
    CheckInShopItem();
    UpdateShopItemSlots();
    UpdateRefreshButton();
    UpdateFreeSlotItem();
}

void ShopItemPanel::CheckInShopItem() {
    auto& record = Record();
    // Asked while the record still holds the earlier check-in time, which the next line
    // overwrites.
    if (record.IsTimeToRefreshShop(TimeHelper::Now())) record.RefreshShopByDay();
    record.SetLastTimeCheckInShop(TimeHelper::Now());
    // Stopped before a new one starts, so that repeated calls leave a single day countdown.
    refreshDayShopRoutine.Stop();
    if (IsLive()) refreshDayShopRoutine = StartRoutine(RefreshDayShop());
}

void ShopItemPanel::UpdateShopItemSlots() {
    const auto& record = Record();
    const auto offers = record.GetShopItemSelling();
    for (int slot = 0; slot < std::min<int>(std::ssize(itemShopSlotViews), ShopItemConfig::SHOP_SLOT); ++slot)
        itemShopSlotViews[slot]->ShowItemView(offers.at(slot), record.GetItemShopStatus(slot).isSold);
}

void ShopItemPanel::UpdateRefreshButton() {
    const int left = Record().FreeRefreshCount();
    refreshCost->SetActive(left == 0);
    // With 3 free draws left the button reads "Refresh (3)"; with none it reads "Refresh" and the
    // price appears.
    txtRefreshButton->SetText(left <= 0 ? std::string(REFRESH_WORD) : fmt::format("{} ({})", REFRESH_WORD, left));
}

bool ShopItemPanel::IsRefreshPriceShown() const {
    return refreshCost->Owner().IsActiveSelf();
}

bool ShopItemPanel::TryFreeSlot() {
    // The wait must lie strictly in the past: at the very second it ends the slot is still closed.
    if (EndOfFreeWait() >= TimeHelper::Now()) return false;
    // With no slots there is nothing to open, but true still ends the countdown that asked.
    if (itemShopSlotViews.empty()) return true;
    itemShopSlotViews[FREE_SLOT]->EnableSoldTick(false);
    Record().SetFreeSlotItem(FREE_SLOT);
    txtFreeSlotButton->SetText(std::string(FREE_WORD));
    AnnounceFreeSlot();
    return true;
}

// Settles slot 0 one way or the other: open at once, or ticked with a countdown that will open it.
// The old countdown is stopped first, so two never write the same label.
void ShopItemPanel::UpdateFreeSlotItem() {
    refreshFreeItemRoutine.Stop();
    if (TryFreeSlot() || itemShopSlotViews.empty()) return;
    itemShopSlotViews[FREE_SLOT]->EnableSoldTick(true);
    if (IsLive()) refreshFreeItemRoutine = StartRoutine(RefreshFreeItem());
}

Engine::Routine ShopItemPanel::RefreshDayShop() {
    for (;;) {
        // The clock is read at every step, so that the count stays true when the device's clock moves. The day's
        // draw runs here rather than through `OnActive`, whose check-in would stop this very routine.
        if (Record().IsTimeToRefreshShop(TimeHelper::Now())) {
            Record().RefreshShopByDay();
            Record().SetLastTimeCheckInShop(TimeHelper::Now());
            UpdateShopItemSlots();
            UpdateRefreshButton();
            UpdateFreeSlotItem();
        }
        // The start of the day that holds this time tomorrow, which is the coming midnight. At
        // 22:30:00 that is 5400 seconds away, shown as 01:30:00.
        const auto timeLeft = SecondsUntil(TimeHelper::StartDayOfMoment(TimeHelper::Now() + TimeHelper::ONE_DAY));
        txtRefreshDay->SetText(fmt::format(fmt::runtime(DAILY_TIMER_FORMAT), TimeSpanText(timeLeft)));
        // Real seconds: the menu keeps counting whatever time scale a stage left behind.
        co_await Engine::RealSeconds(1);
    }
}

Engine::Routine ShopItemPanel::RefreshFreeItem() {
    for (;;) {
        // Calls `TryFreeSlot` directly, since `UpdateFreeSlotItem` would stop the routine it is
        // running in.
        if (TryFreeSlot()) co_return;
        txtFreeSlotButton->SetText(
            fmt::format(fmt::runtime(FREE_ITEM_TIMER_FORMAT), TimeSpanText(SecondsUntil(EndOfFreeWait()))));
        co_await Engine::RealSeconds(1);
    }
}

void ShopItemPanel::BuyItem(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= ShopItemConfig::SHOP_SLOT) return;
    // Remembered for the answer, which arrives later through callbacks that carry no slot.
    selectedSlotIndex = slotIndex;
    const auto& entity = Record().GetItemShopEntityBySlotIndex(slotIndex);
    // The bag is looked at before anything is asked or paid, so that gear never arrives where it cannot stay.
    if (!Common::HasBagRoomFor({entity.itemValue})) return;
    const auto self = Engine::Ref<ShopItemPanel>(this);
    const auto accept = [self] {
        if (self) self->OnConfirmPurchase();
    };
    // Slot 0 is settled by the video, so its cost is never checked.
    if (slotIndex == FREE_SLOT)
        return ScreenCover::ShowConfirm("FREE ITEM", "Do you want to watch a short video to get this item?", accept);
    if (!Resources().IsAssetAvailable(entity.itemCost, true))
        return ScreenCover::ShowNotify("PURCHASE FAILED", "You do not have enough resources.");
    ScreenCover::ShowConfirm("CONFIRM PURCHASE", "Do you want to buy this item?", accept);
}

// Repeats the checks of `BuyItem`, because the record and the bag may have changed before the
// answer. Only after all of them pass is anything charged, granted or marked sold.
void ShopItemPanel::OnConfirmPurchase() {
    const int slot = selectedSlotIndex;
    auto& record = Record();
    if (record.GetItemShopStatus(slot).isSold) return ScreenCover::ShowNotify("", "You have already bought this item.");
    const auto entity = record.GetItemShopEntityBySlotIndex(slot);
    if (!Common::HasBagRoomFor({entity.itemValue})) return;
    if (slot == FREE_SLOT) {
        const auto self = Engine::Ref<ShopItemPanel>(this);
        const auto failed = [self] {
            if (self) self->OnUnfinishedVideo();
        };
        // Both other outcomes share one callback, which shows a notice and leaves the slot
        // unclaimed.
        return AdsManager::ShowVideoRewardedAds(
            "",
            [self] {
                if (self) self->OnFinishedVideo();
            },
            failed, failed);
    }
    // Asked again: the balance may have moved while the question was open, and it never goes below nothing.
    if (!Resources().IsAssetAvailable(entity.itemCost, true))
        return ScreenCover::ShowNotify("PURCHASE FAILED", "You do not have enough resources.");
    Resources().ConsumeAsset(entity.itemCost);
    Resources().GainAsset(entity.itemValue, true, true);
    record.BuyItem(slot);
    itemShopSlotViews[slot]->EnableSoldTick(true);
    SoundManager::Instance().PlaySfxGameplay(SfxGameplay::Gold_impact);
}

void ShopItemPanel::OnFinishedVideo() {
    const int slot = selectedSlotIndex;
    auto& record = Record();
    // One video pays once, however its answer comes.
    if (record.GetItemShopStatus(slot).isSold) return;
    // A copy, because the rewards panel still needs the item after the claim has changed the
    // record.
    const auto entity = record.GetItemShopEntityBySlotIndex(slot);
    Resources().GainAsset(entity.itemValue, true, true);
    // Recorded before `UpdateFreeSlotItem`, which works out the new wait from the record's last
    // claim.
    record.ClaimFreeSlot(slot);
    if (slot < std::ssize(itemShopSlotViews)) itemShopSlotViews[slot]->EnableSoldTick(true);
    UpdateFreeSlotItem();
    AnnounceFreeSlot();
    ScreenCover::ShowClaimRewardsPanel({entity.itemValue}, false);
}

void ShopItemPanel::OnUnfinishedVideo() {
    ScreenCover::ShowNotify("", "Getting the item failed. Please try again later.");
}

void ShopItemPanel::OnPurchaseRefreshShop() {
    if (Record().FreeRefreshCount() > 0) return RefreshShop();
    // Held by value in the callback, so the amount checked now is the amount charged later.
    const auto price = Config().RefreshCost();
    if (!Resources().IsAssetAvailable(price, true)) return ScreenCover::ShowToast(std::string(NOT_ENOUGH));
    // A paid draw is a purchase, so it is asked for like one; a second tap then meets the question, not a second
    // charge.
    const auto self = Engine::Ref<ShopItemPanel>(this);
    ScreenCover::ShowConfirm("REFRESH THE SHOP", "Do you want to draw new offers for this price?", [self, price] {
        if (!self) return;
        if (!Resources().IsAssetAvailable(price, true)) return ScreenCover::ShowToast(std::string(NOT_ENOUGH));
        Resources().ConsumeAsset(price);
        self->RefreshShop();
    });
}

// Shared by free and paid draws; any charge has been taken by the caller before this point.
void ShopItemPanel::RefreshShop() {
    Record().RefreshShopByPurchase();
    OnActive();
}

}  // namespace XLQ::Entry::Shop
