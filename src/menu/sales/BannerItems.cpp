/*
 * Holds the rules for two limited offers: when the banner may list them, when they may open
 * unasked, and which panel they open. The automatic rule builds on the availability rule and adds
 * a losing streak and a stage condition. Opening goes through one shared helper that takes the
 * panel's name from the offer's lazily loaded config.
 */
#include "menu/sales/BannerItems.h"

#include <string>

#include "core/config/ConfigAssetRegistry.h"
#include "core/entry/SessionStatistic.h"
#include "core/input/ApplicationHandler.h"
#include "data/DataManager.h"
#include "data/heroes/HeroDataManager.h"
#include "data/heroes/SkinCharacterDataManager.h"
#include "data/story/StoryDataManager.h"
#include "data/weapons/WeaponDataManager.h"
#include "engine/content/Content.h"
#include "menu/main/MainMenuController.h"
#include "menu/root/EntryController.h"
#include "menu/sales/BannerSaleItemConfig.h"
#include "menu/sales/SalePackPanel.h"

namespace XLQ::Entry::Sales {

namespace {

constexpr std::string_view POPUP_FOLDER = "PopupSaleBanner/";
constexpr int KATA = 1, VEYKO = 0;

Data::DataManager& Data() {
    return Data::DataManager::Instance();
}

/// Loads the offer's panel afresh, shows it and lets the back key hide it.
template <class Panel>
Panel* OpenPanel(IBannerItem& banner) {
    const auto root = EntryController::Instance();
    if (!root) return nullptr;
    auto& panel =
        root->MainMenuController().LoadPopupPanel<Panel>(std::string(POPUP_FOLDER) + banner.Config().PopupName());
    // The listener holds a Ref and tests it, because the panel destroys itself when hidden and may
    // be gone by the time the key is pressed.
    ApplicationHandler::AddBackPressListenner(
        [target = Engine::Ref<Panel>(&panel)] {
            if (target) target->SetActive(false);
        },
        panel.Owner());
    return &panel;
}

}  // namespace

const BannerSaleItemConfig& IBannerItem::Config() {
    if (!config)
        config = Engine::Content::Load<BannerSaleItemConfig>(std::string(ConfigAssetRegistry::FOLDER) +
                                                             std::string(configPath));
    return *config;
}

bool IBannerItem::HasLostTwiceInARow() {
    // A streak of 2 or 4 passes, 1 or 3 does not. Zero is even too, so the first test keeps it
    // out.
    const int lost = SessionStatistic::FailedGameInALine();
    return lost >= 1 && lost % 2 == 0;
}

// Owning either part is enough to withdraw the offer. The panel checks again with its own authored
// costumeId and includesHero, so those must agree with the ids here.
bool KittyComboBanner::IsBannerAvailable() const {
    return !Data().SkinCharDataManager().IsCostumeUnlocked(KATA, 1) &&
           !Data().HeroDataManager().GetHeroDataById(KATA).IsUnlocked();
}

bool KittyComboBanner::IsCanAutoShow() const {
    return IsBannerAvailable() && HasLostTwiceInARow() && Data().StoryDataManager().IsStageAvailable(2, 6);
}

void KittyComboBanner::OnOpen() {
    if (auto* panel = OpenPanel<KittyComboPackPanel>(*this)) panel->ShowPackage();
}

bool BloodMoonWeaponBanner::IsBannerAvailable() const {
    return !Data().SkinCharDataManager().IsCostumeUnlocked(VEYKO, 2) &&
           !Data().WeaponDataManager().IsWeaponAvailable(WeaponType::Spear, 0);
}

bool BloodMoonWeaponBanner::IsCanAutoShow() const {
    return IsBannerAvailable() && HasLostTwiceInARow() && Data().StoryDataManager().IsStageAvailable(2, 1);
}

void BloodMoonWeaponBanner::OnOpen() {
    if (auto* panel = OpenPanel<CostumeSalePackagePanel>(*this)) panel->ShowPackage(VEYKO);
}

}  // namespace XLQ::Entry::Sales
