/*
 * Runs the costume page around two pieces of state, the hero and the costume chosen for it.
 * Opening the page or switching hero resets the choice to the costume worn, and Refresh then
 * rebuilds the strip and goes through SelectSkin, which updates the texts, buttons and previewed
 * figure. Buying and wearing write to the data managers first and call Refresh afterwards, so the
 * page is redrawn from stored data. A purchase runs from UnlockSkin through a confirmation to
 * OnConfirmPurchase.
 */
#include "menu/heroes/SkinCharacterUI.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "core/config/ConfigAssetRegistry.h"
#include "core/covers/ScreenCover.h"
#include "core/events/CpUpdateEvent.h"
#include "core/events/EventDispatcher.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/heroes/HeroDataManager.h"
#include "data/heroes/HeroPropertyConfig.h"
#include "data/heroes/SkinCharacterCollection.h"
#include "data/heroes/SkinCharacterDataManager.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiText.h"
#include "menu/heroes/SliderView.h"
#include "menu/heroes/UiSelectHero.h"
#include "menu/weapon/WeaponWidgets.h"

namespace XLQ::Entry::Heroes {

namespace {

Data::DataManager& Data() {
    return Data::DataManager::Instance();
}
Data::Character::HeroDataManager& Heroes() {
    return Data().HeroDataManager();
}
Data::SkinCharacterDataManager& Costumes() {
    return Data().SkinCharDataManager();
}
const Data::SkinCharacterCollection& Catalogue() {
    return *ConfigAssetRegistry::CostumeCharacterCollection();
}

// The order ties each property to a display row by index: the first row shows Attack, the last HP.
// Changing it changes what each row shows.
constexpr BaseStatProperty ROW_PROPERTIES[] = {BaseStatProperty::Attack,   BaseStatProperty::CritDamage,
                                               BaseStatProperty::CritRate, BaseStatProperty::Defense,
                                               BaseStatProperty::Regen,    BaseStatProperty::HP};

float StatOf(const Combat::Stats& stats, BaseStatProperty property) {
    switch (property) {
        case BaseStatProperty::Attack:
            return stats.atk;
        case BaseStatProperty::Defense:
            return stats.def;
        case BaseStatProperty::HP:
            return stats.hp;
        case BaseStatProperty::CritRate:
            return stats.critChance;
        case BaseStatProperty::CritDamage:
            return stats.critDamage;
        case BaseStatProperty::Regen:
            return stats.regen;
    }
    // Reached for a property that has no case above; it then counts as 0.
    return 0;
}

}  // namespace

void SkinCharacterUI::Describe(Engine::Fields& fields) {
    fields.Required("skinBonusTxt", skinBonusTxt).Required("skinNameTxt", skinNameTxt);
    fields.Required("btnEquip", btnEquip).Required("btnBuy", btnBuy)("wornMark", wornMark);
    fields.Required("unlockPriceView", unlockPriceView).Required("sliderView", sliderView);
    fields.Required("displayComponents", displayComponents);
    fields.Action("UnlockSkin", this, &SkinCharacterUI::UnlockSkin);
    fields.Action("EquipSkin", this, &SkinCharacterUI::EquipSkin);
}

UiSelectHero& SkinCharacterUI::Carousel() {
    // Looked up on first use and kept. Init runs at that moment, so it is called once for each
    // carousel found, and again if the reference has become empty.
    if (!uiSelectHero) {
        // The page may set it inside a frame of its own, so any depth will do.
        uiSelectHero = Owner().GetComponentInChildren<UiSelectHero>(true);
        if (!uiSelectHero) throw std::logic_error("The costume page needs its hero carousel, ui_select_hero");
        uiSelectHero->Init();
    }
    return *uiSelectHero;
}

void SkinCharacterUI::OnShowCostumeMenu() {
    // Both ids must be set before Refresh, which builds the strip for this hero and selects this
    // costume.
    heroId = Heroes().GetSelectedHeroId();
    currSelectedSkinId = Heroes().GetSelectedCostumeId(heroId);
    Refresh();
    auto& carousel = Carousel();
    carousel.OnShow();
    // The listener may be called after the page is gone, so it holds a reference it can test
    // instead of a bare pointer.
    carousel.AddOnSwitchCharacterListener([self = Engine::Ref<SkinCharacterUI>(this)](int id) {
        if (self) self->OnSwitchCharacter(id);
    });
    // The carousel's figure shows the costume chosen here, not only the one worn.
    carousel.ShowModel(heroId, currSelectedSkinId);
}

void SkinCharacterUI::Refresh() {
    // The strip is filled for the hero first, because SelectSkin then moves it to the page of the
    // chosen costume.
    sliderView->InitCostumeCollectionView(heroId);
    SelectSkin(currSelectedSkinId, true);
}

void SkinCharacterUI::SelectSkin(int id, bool isSelectByCode) {
    currSelectedSkinId = id;
    // Null when the hero has no costume with this id. UnlockSkin and OnConfirmPurchase test for
    // that and stop.
    costumeConfig = Catalogue().GetCostumeConfigById(heroId, id);
    // A choice made by code has to move the strip along. With false the strip is left where it is.
    if (isSelectByCode) sliderView->GotoPage(id);
    BindingSkinInfo(id);
    Carousel().ShowModel(heroId, id);
}

void SkinCharacterUI::BindingSkinInfo(int costumeId) {
    const auto* config = Catalogue().GetCostumeConfigById(heroId, costumeId);
    // Leaves before any text or button is touched, since everything below reads the configuration.
    if (!config) return Engine::Log::Error("Missing Skin Config hero_{0}/skin_{1}", heroId, costumeId);
    skinNameTxt->SetText(config->CostumeName());
    std::string bonus;
    for (const auto& entry : config->ListBonusStatByRatio()) {
        // The line break goes in front of each entry but the first, so the text has no blank line
        // at its end.
        if (!bonus.empty()) bonus += '\n';
        bonus += fmt::format("{}: \t<color=#07CA00FF>+{}</color>",
                             Data::HeroPropertyConfig::GetPropertyShowName(entry.stat), entry.ToString());
    }
    skinBonusTxt->SetText(bonus.empty() ? std::string(NO_BONUS) : bonus);

    const auto stats = Heroes().GetHeroStats(heroId);
    // Stops at the shorter of the two lists, so a page with fewer rows shows just the first
    // properties.
    for (std::size_t row = 0; row < std::size(ROW_PROPERTIES) && row < displayComponents.size(); ++row) {
        const auto property = ROW_PROPERTIES[row];
        const float start = StatOf(stats, property);
        // Stays 0 when the costume gives nothing for this property, so the value after equals the
        // value before. If a property is listed twice, the first entry counts here.
        float ratio = 0;
        for (const auto& entry : config->ListBonusStatByRatio())
            if (entry.stat == property) {
                ratio = entry.ratio;
                break;
            }
        // The nearest integer, halves to the even one: the rounding that the default mode of the FPU gives.
        const auto added = static_cast<long long>(std::nearbyint(start * ratio));
        // The bonus is added as a whole number: 200 with a ratio of 0.1 gives 20 and reads "220
        // (+20)". With 10 and 0.25 the product 2.5 rounds to 2. A product of 0.5 or less rounds to
        // 0, and the plain value is written without the coloured bonus.
        const auto after = added > 0
                               ? fmt::format(fmt::runtime(AFTER_WITH_BONUS), start + static_cast<float>(added), added)
                               : fmt::format("{}", start + static_cast<float>(added));
        displayComponents[row]->SetContent(std::string(Data::HeroPropertyConfig::GetPropertyShowName(property)),
                                           fmt::format("{}", start), after);
    }

    const bool owned = Costumes().IsCostumeUnlocked(heroId, costumeId);
    const bool worn = Heroes().GetSelectedCostumeId(heroId) == costumeId;
    // One of three states results: not owned shows the buy button, owned but not worn the wear
    // button, and owned and worn the mark, if the page has one.
    btnBuy->SetActive(!owned);
    btnEquip->SetActive(owned && !worn);
    if (wornMark) wornMark->SetActive(owned && worn);
    // The price is filled in just for a costume that can still be bought.
    if (!owned) unlockPriceView->ShowAssetIcon(config->AssetExchange(), false);
}

bool SkinCharacterUI::IsBuyShown() const {
    return btnBuy->IsActiveSelf();
}

bool SkinCharacterUI::IsEquipShown() const {
    return btnEquip->IsActiveSelf();
}

const std::string& SkinCharacterUI::BonusText() const {
    return skinBonusTxt->Text();
}

void SkinCharacterUI::UnlockSkin() {
    // A costume can be bought only for a hero who is unlocked, and this is checked before the
    // question is asked.
    if (!Heroes().GetHeroDataById(heroId).IsUnlocked()) return ScreenCover::ShowNotify("", "Hero is not unlocked!");
    if (!costumeConfig) return;
    // The answer comes later, when the page may be gone, so the callback tests this reference
    // before using it.
    const auto self = Engine::Ref<SkinCharacterUI>(this);
    ScreenCover::ShowConfirm("CONFIRM PURCHASE",
                             fmt::format("Do you want to buy the costume {}?", costumeConfig->CostumeName()), [self] {
                                 if (self) self->OnConfirmPurchase();
                             });
}

void SkinCharacterUI::OnConfirmPurchase() {
    if (!costumeConfig) return;
    // A second answer to a second question finds the costume owned and pays nothing more.
    if (Costumes().IsCostumeUnlocked(heroId, currSelectedSkinId)) return Refresh();
    // The price comes from the configuration that SelectSkin stored, the same one whose name the
    // question shows.
    const auto price = costumeConfig->AssetExchange();
    auto& resources = Data().PlayerResourceManager();
    // Leaves before anything is charged or unlocked, so a failed purchase changes neither the
    // resources nor the costumes.
    if (!resources.IsAssetAvailable(price, true))
        return ScreenCover::ShowNotify("PURCHASE FAILED", "You do not have enough resources.");
    resources.ConsumeAsset(price);
    Costumes().UnlockCostume(heroId, currSelectedSkinId);
    SoundManager::Instance().PlaySfxGameplay(SfxGameplay::Gold_impact);
    // Draws the page again from the new ownership: the buy button goes, and the wear button
    // appears if the costume is not the one worn.
    Refresh();
}

void SkinCharacterUI::EquipSkin() {
    // Previewing a costume does not require owning it, so ownership is checked again before it is
    // put on.
    if (!Costumes().IsCostumeUnlocked(heroId, currSelectedSkinId)) return;
    Heroes().EquipCostume(heroId, currSelectedSkinId);
    // The costume's bonuses change the hero's combat power, which every screen that shows it must hear.
    GameEvent::EventDispatcher::Instance().Dispatch(CpUpdateEvent(heroId));
    Refresh();
}

void SkinCharacterUI::OnSwitchCharacter(int id) {
    heroId = id;
    // The old choice belonged to the previous hero, so it is replaced by what the new hero wears
    // before Refresh uses it.
    currSelectedSkinId = Heroes().GetSelectedCostumeId(id);
    GameEvent::EventDispatcher::Instance().Dispatch(CpUpdateEvent(heroId));
    Refresh();
}

}  // namespace XLQ::Entry::Heroes
