#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Entry::Shop {

class ItemShopSlotView;

/// The daily item shop: eight offers drawn afresh on the first opening of each day. The first is given for a video
/// and comes back a while after it was claimed; the others are bought once each. The offers can be drawn again, free
/// a few times a day and then for a price. The shop's record keeps the rules; this screen charges and grants.
class ShopItemPanel final : public Engine::Component {
public:
    static constexpr std::string_view DAILY_TIMER_FORMAT = "Refresh in <color=#FFC300FF>{0}s</color>";
    static constexpr std::string_view FREE_ITEM_TIMER_FORMAT = "<color=#FFC300FF>{0}s</color>";
    static constexpr std::string_view REFRESH_WORD = "Refresh";
    static constexpr std::string_view FREE_WORD = "FREE";
    static constexpr std::string_view NOT_ENOUGH = "资源不足";

    void Describe(Engine::Fields& fields) override;

    void SetActive(bool active);
    /// The shop as the record has it now, with the day's draw when a new day has begun.
    void OnActive();
    /// A slot's button: asks, then buys (or, for the free slot, plays the video).
    void BuyItem(int slotIndex);
    void OnConfirmPurchase();
    void OnFinishedVideo();
    void OnUnfinishedVideo();
    /// The refresh button.
    void OnPurchaseRefreshShop();

    const std::vector<Engine::Ref<ItemShopSlotView>>& Slots() const { return itemShopSlotViews; }
    const Engine::UiText& RefreshDayText() const { return *txtRefreshDay; }
    const Engine::UiText& RefreshButtonText() const { return *txtRefreshButton; }
    const Engine::UiText& FreeSlotText() const { return *txtFreeSlotButton; }
    bool IsRefreshPriceShown() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void CheckInShopItem();
    void UpdateShopItemSlots();
    void UpdateRefreshButton();
    void UpdateFreeSlotItem();
    /// Frees slot 0 once its wait is over; tells whether it did.
    bool TryFreeSlot();
    void RefreshShop();
    Engine::Routine RefreshDayShop();
    Engine::Routine RefreshFreeItem();

    std::vector<Engine::Ref<ItemShopSlotView>> itemShopSlotViews;
    Engine::Ref<Engine::UiText> txtRefreshDay, txtRefreshButton, txtFreeSlotButton;
    Engine::Ref<UI::AssetSlotView> refreshCost;
    int selectedSlotIndex = 0;
    Engine::RoutineHandle refreshDayShopRoutine, refreshFreeItemRoutine;
};

}  // namespace XLQ::Entry::Shop
