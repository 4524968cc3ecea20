#pragma once

#include "data/resources/AssetStruct.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiRect;
}

namespace XLQ::Entry::Shop {

/// The exchange of the two currencies: a page of gold packs bought with gems and a page of gem packs bought with
/// gold, under two tabs. A currency counter's buy button opens it on that currency's page.
class ShopPanel final : public Engine::Component {
public:
    static constexpr int GOLD = 1;

    void Describe(Engine::Fields& fields) override;

    /// The gold page for gold (id 1), the gem page for anything else; the highlight goes behind that tab.
    void OpenShopTab(int assetId, AssetType type);
    void OnBtnGoldClicked() { OpenShopTab(GOLD, AssetType::Asset); }
    void OnBtnGemClicked() { OpenShopTab(2, AssetType::Asset); }
    void SetActive(bool isActive);

    bool IsGoldTabShown() const;

private:
    Engine::Ref<Engine::UiRect> hightLight, btnGoldTab, btnGemTab;
    Engine::Ref<Engine::SceneObject> goldTab, gemTab;
};

}  // namespace XLQ::Entry::Shop
