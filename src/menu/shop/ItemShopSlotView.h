#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class UiText;
}  // namespace Engine

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Data {
class AssetStruct;
}

namespace XLQ::Data::Shop {
struct ItemShopEntity;
}

namespace XLQ::Entry::Shop {

/// One slot of the daily item shop: the offer in a slot widget borrowed from the persistent pool, its price, and
/// the button that buys it. The slot's index is its place among its siblings; the shop is the parent's parent.
class ItemShopSlotView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// The offer's widget, borrowed on first use and laid in the slot's first child.
    UI::AssetSlotView& AssetSlotView();
    void ShowItemView(const Data::Shop::ItemShopEntity& entity, bool isSold);
    /// A sold slot wears the tick and cannot be bought.
    void EnableSoldTick(bool isSold);
    /// The buy button.
    void OnBuyShopItem();
    /// Gives the borrowed widget back.
    void Disable();

    bool IsBuyable() const;
    /// What a player calls an offer: an item's name, or for gear, which comes as any piece of its tier, the tier.
    static std::string OfferName(const Data::AssetStruct& offer);

private:
    Engine::Ref<UI::AssetSlotView> assetSlotView;
    Engine::Ref<UI::AssetSlotView> priceView;  ///< The free slot has none.
    Engine::Ref<Engine::Button> buttonBuy;
    Engine::Ref<Engine::SceneObject> soldMark;  ///< Over the button while the slot is sold; may be left out.
    Engine::Ref<Engine::UiText> txtName;        ///< The offer's name; may be left out.
};

}  // namespace XLQ::Entry::Shop
