/*
 * Switches the exchange between its gold page and its gem page. Both tab buttons and outside
 * callers go through `OpenShopTab`, which shows one page, hides the other and moves the single
 * highlight under the chosen tab's button. No separate state is kept: the gold page's own active
 * flag tells which is open.
 */
#include "menu/shop/ShopPanel.h"

#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiRect.h"

namespace XLQ::Entry::Shop {

void ShopPanel::Describe(Engine::Fields& fields) {
    fields.Required("hightLight", hightLight)
        .Required("btnGoldTab", btnGoldTab)
        .Required("btnGemTab", btnGemTab)
        .Required("goldTab", goldTab)
        .Required("gemTab", gemTab);
    fields.Action("OnBtnGoldClicked", this, &ShopPanel::OnBtnGoldClicked);
    fields.Action("OnBtnGemClicked", this, &ShopPanel::OnBtnGemClicked);
}

void ShopPanel::OpenShopTab(int assetId, AssetType /*type*/) {
    const bool gold = assetId == GOLD;
    goldTab->SetActive(gold);
    gemTab->SetActive(!gold);
    auto& light = hightLight->Owner();
    light.SetParent(&(gold ? btnGoldTab : btnGemTab)->Owner());
    // Place and scale are set again after the move, so the highlight sits alike under either tab.
    light.GetTransform().SetLocalPosition(Engine::Vec2{0});
    light.GetTransform().SetLocalScale(Engine::Vec2{1});
    // Behind the tab's own words.
    light.SetSiblingIndex(0);
}

bool ShopPanel::IsGoldTabShown() const {
    return goldTab->IsActiveSelf();
}

void ShopPanel::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

}  // namespace XLQ::Entry::Shop
