/*
 * Shows a package of a costume, an optional hero, an optional weapon and extra rewards, and sells
 * it for one price. Show stores the hero before the contents are built, as the costume lookup and
 * the ownership tests both need it. Buying runs in two steps: the checks with a question, then the
 * same checks with the exchange. Hiding the panel ends its life, so a hidden panel cannot be shown
 * again.
 */
#include "menu/sales/SalePackPanel.h"

#include <fmt/format.h>

#include "core/config/ConfigAssetRegistry.h"
#include "core/covers/ScreenCover.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/heroes/HeroConfig.h"
#include "data/heroes/HeroDataManager.h"
#include "data/heroes/SkinCharacterCollection.h"
#include "data/heroes/SkinCharacterDataManager.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/weapons/WeaponDataManager.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/ui/UiRect.h"
#include "menu/common/BagRoom.h"
#include "menu/main/MainMenuController.h"
#include "menu/root/EntryController.h"
#include "menu/sales/SaleBannerManager.h"

namespace XLQ::Entry::Sales {

namespace {

constexpr std::string_view SLOT_TEMPLATE = "UI/AssetSlot";

Data::DataManager& Data() {
    return Data::DataManager::Instance();
}

}  // namespace

void SalePackPanel::Describe(Engine::Fields& fields) {
    fields("costumeId", costumeId)("includesHero", includesHero)("weapon", weapon)("listReward", listReward);
    fields.Required("price", price).Required("priceView", priceView);
    fields.Required("figureAnchor", figureAnchor).Required("rewardRow", rewardRow);
    fields.Action("BuyPackage", this, &SalePackPanel::BuyPackage);
    fields.Action("Close", this, &SalePackPanel::Close);
}

void SalePackPanel::Show(int hero) {
    heroId = hero;
    Owner().SetActive(true);
    ShowContents();
}

void SalePackPanel::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void SalePackPanel::OnDisabled() {
    // Each opening loads the panel afresh.
    Owner().Destroy();
}

void SalePackPanel::ShowContents() {
    // Show may run again on a live panel, so the earlier figure is removed first; an unknown
    // costume or one without a figure leaves the anchor empty.
    if (figure) figure->DestroyNow();
    figure = nullptr;
    const auto* costume = ConfigAssetRegistry::CostumeCharacterCollection()->GetCostumeConfigById(heroId, costumeId);
    if (costume && costume->CostumeModel()) {
        figure = costume->CostumeModel().Instantiate(&figureAnchor->Owner());
        if (const auto rect = figure->GetComponent<Engine::UiRect>()) rect->SetAnchoredPosition(Engine::Vec2{0});
    }
    priceView->ShowAssetIcon(price, false);
    while (rewardRow->ChildCount() > 0) rewardRow->Child(0).DestroyNow();
    for (const auto& reward : listReward) {
        const auto slot = Engine::Template::Load(SLOT_TEMPLATE).Instantiate(rewardRow);
        if (const auto view = slot->GetComponent<UI::AssetSlotView>()) view->ShowAssetIcon(reward, false);
    }
}

// Owning any single part withdraws the whole offer: with the costume still locked but the
// package's weapon in hand, the answer is false. Parts the package does not hold are skipped.
bool SalePackPanel::IsOffered() const {
    auto& data = Data();
    if (data.SkinCharDataManager().IsCostumeUnlocked(heroId, costumeId)) return false;
    if (includesHero && data.HeroDataManager().GetHeroDataById(heroId).IsUnlocked()) return false;
    // The first test asks whether a weapon was set, not what its value is, so an enumerator equal
    // to zero still counts.
    if (weapon && data.WeaponDataManager().IsWeaponAvailable(*weapon, 0)) return false;
    return true;
}

void SalePackPanel::BuyPackage() {
    if (!IsOffered()) return ScreenCover::ShowToast(std::string(NOT_AVAILABLE));
    if (!Common::HasBagRoomFor(listReward)) return;
    if (!Data().PlayerResourceManager().IsAssetAvailable(price, true))
        return ScreenCover::ShowNotify("PURCHASE FAILED", "You do not have enough resources.");
    // The question can outlive the panel, which destroys itself when hidden, so the callback holds
    // a Ref and does nothing once the panel is gone.
    const auto self = Engine::Ref<SalePackPanel>(this);
    ScreenCover::ShowConfirm("CONFIRM PURCHASE", "Do you want to buy this offer?", [self] {
        if (self) self->OnConfirmPurchase();
    });
}

void SalePackPanel::OnConfirmPurchase() {
    // Everything is asked again at the answer: a second answer finds the offer bought, and a bag or purse that changed
    // meanwhile still refuses before anything is charged.
    if (!IsOffered()) return ScreenCover::ShowToast(std::string(NOT_AVAILABLE));
    if (!Common::HasBagRoomFor(listReward)) return;
    auto& data = Data();
    auto& resources = data.PlayerResourceManager();
    if (!resources.IsAssetAvailable(price, true))
        return ScreenCover::ShowNotify("PURCHASE FAILED", "You do not have enough resources.");
    // The refusals all lie above this line. Nothing below undoes the charge, so a new condition
    // belongs before it.
    resources.ConsumeAsset(price);
    if (includesHero) data.HeroDataManager().UnlockCharacter(heroId);
    data.SkinCharDataManager().UnlockCostume(heroId, costumeId);
    if (weapon) data.WeaponDataManager().UnlockWeapon(*weapon, 0);
    if (!listReward.empty()) resources.GainAssets(listReward, true, true);
    ScreenCover::ShowClaimRewardsPanel(listReward, false);
    SoundManager::Instance().PlaySfxGameplay(SfxGameplay::Gold_impact);
    // The panel shows what went into the bag; the toast names what joined the heroes.
    const auto* costume = ConfigAssetRegistry::CostumeCharacterCollection()->GetCostumeConfigById(heroId, costumeId);
    // Without a costume entry, a package that brings no hero reads "The new costume is yours!".
    const std::string costumeName = costume ? costume->CostumeName() : "new";
    ScreenCover::ShowToast(includesHero ? fmt::format("{} joins you, in the {} costume!",
                                                      Data::HeroConfig::Of(heroId).HeroName(), costumeName)
                                        : fmt::format("The {} costume is yours!", costumeName));
    // The banner is refreshed after the unlocks, so its availability tests already see them and a
    // bought offer can drop out. CheckAvailableBanners opens nothing by itself, so no other offer
    // pops up straight after a purchase.
    if (const auto root = EntryController::Instance())
        if (const auto banner = root->MainMenuController().Owner().GetComponentInChildren<SaleBannerManager>(true))
            banner->CheckAvailableBanners();
    // This comes last, because hiding leads through OnDisabled to the destruction of this panel.
    SetActive(false);
}

}  // namespace XLQ::Entry::Sales
