#pragma once

#include <string>

#include "data/resources/AssetStruct.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace XLQ::Data::Shop {

/// A pack of one currency that is sold for another asset.
class ShopSlotItemConfig {
public:
    void Describe(Engine::Fields& fields) {
        fields("packIcon", packIcon).Required("assetAgain", assetAgain);
        fields("originValue", originValue)("bonusValue", bonusValue)("ingameCurrency", ingameCurrency);
        fields.Required("assetExchange", assetExchange);
    }

    Engine::Sprite PackIcon() const { return packIcon; }
    /// What kind of thing the pack gives; the amount is that of `TotalAssetGain`.
    AssetStruct AssetAgain() const { return assetAgain; }
    int OriginValue() const { return originValue; }
    int BonusValue() const { return bonusValue; }
    /// The unit shown after the amounts.
    const std::string& IngameCurrency() const { return ingameCurrency; }
    /// The price.
    AssetStruct AssetExchange() const { return assetExchange; }
    AssetStruct TotalAssetGain() const { return assetAgain.WithValue(Amounts::Add(originValue, bonusValue)); }

private:
    Engine::Sprite packIcon;
    AssetStruct assetAgain;
    int originValue = 1000;
    int bonusValue = 0;
    std::string ingameCurrency;
    AssetStruct assetExchange;
};

}  // namespace XLQ::Data::Shop
