#pragma once

#include <optional>
#include <string_view>

#include "core/config/ConfigLink.h"
#include "data/shop/ShopSlotItemConfig.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Entry::Shop {

/// One pack of the currency exchange: what it gives, with its bonus, and its price in the other currency.
class ShopSlotItem final : public Engine::Component {
public:
    static constexpr std::string_view VALUE_WITHOUT_BONUS = "{0} {1}";
    static constexpr std::string_view VALUE_WITH_BONUS = "{0} + {1} {2}";

    void Describe(Engine::Fields& fields) override;

    void ShowSlotItemFromConfig();
    /// Its button: asks, then exchanges.
    void BuyItem();
    void OnExchangeConfirmed();

    const Data::Shop::ShopSlotItemConfig& SlotConfig() const { return **slotConfig; }

private:
    void OnCreated() override { ShowSlotItemFromConfig(); }

    std::optional<ConfigLink<Data::Shop::ShopSlotItemConfig>> slotConfig;
    Engine::Ref<Engine::UiText> txtValueContent, txtPriceContent, txtBonus;
    Engine::Ref<Engine::UiImage> imgPack;
    Engine::Ref<UI::AssetSlotView> exchangeAssetView;
};

}  // namespace XLQ::Entry::Shop
