/*
 * Rebuilds the list of offers on enabling, shows one picked at random, and may then open one
 * unasked. A change of offer goes through SetBannerIndex, which stores the index and redraws name
 * and picture. Since availability can change after the list was built, opening tests the offer
 * again and rebuilds the list if it is gone.
 */
#include "menu/sales/SaleBannerManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/covers/ScreenCover.h"
#include "core/entry/SessionStatistic.h"
#include "engine/content/Fields.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "menu/common/FindPart.h"
#include "menu/sales/BannerItems.h"
#include "menu/sales/BannerSaleItemConfig.h"
#include "menu/sales/SalePackPanel.h"

namespace XLQ::Entry::Sales {

namespace {

constexpr std::string_view WIDGET = "sale banner";

}  // namespace

void SaleBannerManager::Describe(Engine::Fields& fields) {
    fields.Action("OnClickNext", this, &SaleBannerManager::OnClickNext);
    fields.Action("OpenBannerByIndex", this, &SaleBannerManager::OpenBannerByIndex);
}

void SaleBannerManager::OnCreated() {
    auto& owner = Owner();
    bannerView = owner.Find("banner_view");
    if (!bannerView) throw std::logic_error("The sale banner lacks its part banner_view");
    txtPackName = Common::FindPart<Engine::UiText>(owner, "banner_view/pack_name/txt_pack_name", WIDGET);
    btnNext = Common::FindPart<Engine::Button>(owner, "banner_view/pack_name/btn_next_pack", WIDGET);
    btnBanner = Common::FindPart<Engine::Button>(owner, "banner_view/banner_mask/banner_item", WIDGET);
    imgBanner = Common::FindPart<Engine::UiImage>(owner, "banner_view/banner_mask/banner_item", WIDGET);
    btnNext->onClick.Add(this, [this] { OnClickNext(); });
    btnBanner->onClick.Add(this, [this] { OpenBannerByIndex(); });
    // The pool stays fixed and the available list shares its items, so a config once loaded
    // survives the rebuilding of that list.
    poolBannerItems = {std::make_shared<KittyComboBanner>(), std::make_shared<BloodMoonWeaponBanner>()};
}

void SaleBannerManager::OnEnabled() {
    ShowAll();
}

void SaleBannerManager::ShowAll() {
    CheckAvailableBanners();
    if (!availableBanners.empty()) CheckAutoShowBanner();
}

// Takes the value unchecked; ShowBannerByIndex ignores one outside the list. That makes 0
// acceptable with an empty list, where the old name and picture simply stay.
void SaleBannerManager::SetBannerIndex(int value) {
    index = value;
    ShowBannerByIndex();
}

bool SaleBannerManager::IsBannerShown() const {
    return bannerView->IsActiveSelf();
}

// Which offer shows is only for show, so it draws from the cosmetic stream and leaves the game's own alone.
void SaleBannerManager::CheckAvailableBanners() {
    availableBanners.clear();
    for (const auto& banner : poolBannerItems)
        if (banner->IsBannerAvailable()) availableBanners.push_back(banner);
    const int count = AvailableCount();
    SetBannerIndex(count == 0 ? 0 : Engine::Random::Cosmetic().Range(0, count));
    // Only the child is hidden, so this component stays enabled and a later check can bring the
    // banner back.
    bannerView->SetActive(count > 0);
    btnNext->Owner().SetActive(count >= 2);
}

void SaleBannerManager::CheckAutoShowBanner() {
    // At most one offer opens by itself for each stage played, and none before the first.
    const int played = SessionStatistic::TotalGame();
    if (showedAtTotalGame == played) return;
    std::vector<int> candidates;
    for (int i = 0; i < AvailableCount(); ++i)
        if (availableBanners[i]->IsCanAutoShow()) candidates.push_back(i);
    // Returning here leaves the mark alone, so a later showing after the same stage may still open
    // an offer.
    if (candidates.empty()) return;
    SetBannerIndex(candidates[Engine::Random::Cosmetic().Range(0, static_cast<int>(candidates.size()))]);
    // IsCanAutoShow has just confirmed availability, so this reaches OnOpen and not the branch
    // that would call ShowAll again.
    OpenBannerByIndex();
    showedAtTotalGame = played;
}

void SaleBannerManager::ShowBannerByIndex() {
    if (index < 0 || index >= AvailableCount()) return;
    const auto& config = availableBanners[index]->Config();
    txtPackName->SetText(config.BannerName());
    imgBanner->SetSprite(config.BannerImage());
}

void SaleBannerManager::OnClickNext() {
    if (availableBanners.empty()) return;
    // The remainder wraps the index round: with two offers it runs 0, 1, 0.
    SetBannerIndex((index + 1) % AvailableCount());
}

void SaleBannerManager::OpenBannerByIndex() {
    if (index < 0 || index >= AvailableCount()) return;
    auto& banner = *availableBanners[index];
    if (banner.IsBannerAvailable()) return banner.OnOpen();
    ScreenCover::ShowToast(std::string(SalePackPanel::NOT_AVAILABLE));
    ShowAll();
}

}  // namespace XLQ::Entry::Sales
