/*
 * Draws one offer of the shop with an icon slot borrowed from a shared pool. The slot is fetched
 * the first time it is needed, by ShowItemView or EnableSoldTick, kept while the view is in use
 * and given back by Disable; showing an offer after that borrows another. Whether an offer is sold
 * is kept in the buy button's state, which IsBuyable reads back. The purchase itself is left to
 * the shop panel.
 */
#include "menu/shop/ItemShopSlotView.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/DontDestroyObjectItem.h"
#include "core/pooling/ObjectPooler.h"
#include "core/widgets/AssetSlotView.h"
#include "data/items/GearItemDatabase.h"
#include "data/items/ItemDatabase.h"
#include "data/items/ItemTemplate.h"
#include "data/shop/ShopItemConfig.h"
#include "engine/content/EnumNames.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "menu/shop/ShopItemPanel.h"

namespace XLQ::Entry::Shop {

void ItemShopSlotView::Describe(Engine::Fields& fields) {
    fields("priceView", priceView).Required("buttonBuy", buttonBuy)("soldMark", soldMark)("txtName", txtName);
    fields.Action("OnBuyShopItem", this, &ItemShopSlotView::OnBuyShopItem);
}

// Borrows on the first call and returns the same slot afterwards. The first child of the owner is
// where the slot is placed, so the layout must have one.
UI::AssetSlotView& ItemShopSlotView::AssetSlotView() {
    if (!assetSlotView) {
        if (Owner().ChildCount() == 0) throw std::logic_error("A shop slot needs a first child for its offer");
        auto& holder = Owner().Child(0);
        const auto slot = ConfigAssetRegistry::DontDestroyObjectItem()->GetAssetSlotItem();
        assetSlotView = slot->GetComponent<UI::AssetSlotView>();
        // The pool lends its slots to every screen: another screen's click or highlight does not belong here.
        assetSlotView->OnClickCallBack = nullptr;
        assetSlotView->EnableHighlight(false);
        assetSlotView->SetParent(holder);
        assetSlotView->Init(holder, true);
        // Both anchors at one half and an offset of zero put the slot in the middle of its holder.
        assetSlotView->SetAnchorType(Engine::Vec2{0.5f}, Engine::Vec2{0.5f});
        assetSlotView->SetAnchorPosition(Engine::Vec2{0});
    }
    return *assetSlotView;
}

void ItemShopSlotView::ShowItemView(const Data::Shop::ItemShopEntity& entity, bool isSold) {
    AssetSlotView().ShowAssetIcon(entity.itemValue, isSold);
    // The price is never drawn as sold; that state belongs to the offer's own icon.
    if (priceView) priceView->ShowAssetIcon(entity.itemCost, false);
    if (txtName) txtName->SetText(OfferName(entity.itemValue));
    EnableSoldTick(isSold);
}

void ItemShopSlotView::EnableSoldTick(bool isSold) {
    AssetSlotView().EnableTick(isSold);
    // IsBuyable reads this flag, so sold offers must come through here and not just be marked by
    // picture.
    buttonBuy->SetInteractable(!isSold);
    if (soldMark) soldMark->SetActive(isSold);
}

std::string ItemShopSlotView::OfferName(const Data::AssetStruct& offer) {
    // Gear is named by its tier, a Common piece as "Common gear", and not by its own name. Other
    // offers take the name from their item template.
    if (offer.AssetType() == AssetType::Gear) {
        const auto tier = Data::GearItemDatabase::GetGearTierById(offer.AssetId());
        return fmt::format("{} gear", Engine::NameOf(tier));
    }
    return ConfigAssetRegistry::ItemDatabase()->GetItemTemplate(offer).ItemName();
}

bool ItemShopSlotView::IsBuyable() const {
    return buttonBuy->IsInteractable();
}

void ItemShopSlotView::OnBuyShopItem() {
    // The shop is found by position: the slot's parent is the list, and the list's parent carries
    // the panel.
    const auto list = Owner().Parent();
    const auto panel = list ? list->Parent() : nullptr;
    const auto shop = panel ? panel->GetComponent<ShopItemPanel>() : nullptr;
    if (!shop) throw std::logic_error("A shop slot lies two levels below its shop");
    // The slot's place among its siblings is the number the shop receives, so the order of the
    // children must match the order of the offers, and any extra child placed before them shifts
    // it.
    shop->BuyItem(Owner().SiblingIndex());
}

void ItemShopSlotView::Disable() {
    if (assetSlotView) Common::Pooling::ObjectPooler::Instance().PushDontDestroyObjectItem(assetSlotView->Owner());
    // Forgetting the slot keeps this view from drawing on one that another screen may have
    // borrowed, and makes a second Disable do nothing.
    assetSlotView = nullptr;
}

}  // namespace XLQ::Entry::Shop
