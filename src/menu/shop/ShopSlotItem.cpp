/*
 * Shows one currency pack from its config and carries out the exchange. The card is filled once,
 * on creation. A tap only opens a question; the balance is checked and the assets change hands in
 * `OnExchangeConfirmed`, once the player has agreed.
 */
#include "menu/shop/ShopSlotItem.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/covers/ScreenCover.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/AmountText.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace XLQ::Entry::Shop {

void ShopSlotItem::Describe(Engine::Fields& fields) {
    fields("slotConfig", slotConfig)
        .Required("txtValueContent", txtValueContent)("txtPriceContent", txtPriceContent)("txtBonus", txtBonus)
        .Required("imgPack", imgPack)
        .Required("exchangeAssetView", exchangeAssetView);
    fields.Action("BuyItem", this, &ShopSlotItem::BuyItem);
}

void ShopSlotItem::ShowSlotItemFromConfig() {
    // `SlotConfig()` dereferences the link without a test, so a pack without one is stopped here,
    // before the first read.
    if (!slotConfig) throw std::logic_error("A currency pack needs its slotConfig");
    const auto& config = SlotConfig();
    imgPack->SetSprite(config.PackIcon());
    exchangeAssetView->ShowAssetIcon(config.AssetExchange(), false);
    // The price is drawn by `exchangeAssetView`, so the optional text beside it is emptied.
    if (txtPriceContent) txtPriceContent->SetText("");
    const auto origin = UI::AmountText(config.OriginValue());
    // Amounts of 100 and 20 give "100 + 20" and the currency's name; a bonus of 0 or less leaves
    // out the plus part.
    txtValueContent->SetText(config.BonusValue() <= 0
                                 ? fmt::format(fmt::runtime(VALUE_WITHOUT_BONUS), origin, config.IngameCurrency())
                                 : fmt::format(fmt::runtime(VALUE_WITH_BONUS), origin,
                                               UI::AmountText(config.BonusValue()), config.IngameCurrency()));
}

void ShopSlotItem::BuyItem() {
    const auto self = Engine::Ref<ShopSlotItem>(this);
    ScreenCover::ShowConfirm("确认购买", "你想买这个吗？", [self] {
        if (self) self->OnExchangeConfirmed();
    });
}

void ShopSlotItem::OnExchangeConfirmed() {
    auto& resources = Data::DataManager::Instance().PlayerResourceManager();
    const auto& config = SlotConfig();
    // The only balance check on this path: a player who cannot pay still sees the question, then
    // this toast, and nothing is exchanged.
    if (!resources.IsAssetAvailable(config.AssetExchange(), true)) return ScreenCover::ShowToast("资源不足！");
    resources.GainAsset(config.TotalAssetGain(), true, true);
    resources.ConsumeAsset(config.AssetExchange());
    SoundManager::Instance().PlaySfxGameplay(SfxGameplay::Gold_impact);
    ScreenCover::ShowToast("购买成功！");
}

}  // namespace XLQ::Entry::Shop
