/*
 * Shows one hero at a time and lets the player step on, unlock or try it. currHeroId is the hero
 * on show, which need not be the player's selected one: OnShow starts from the selected hero,
 * OnSwitchCharacter moves on, and unlocking and trying out work on whatever is shown. Init looks
 * up the child widgets once, and the display methods call it first, so they can be called in any
 * order. The owner's listener is told after a switch or an unlock, when currHeroId and the widgets
 * are already up to date.
 */
#include "menu/heroes/UiSelectHero.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "core/covers/ScreenCover.h"
#include "core/events/CpUpdateEvent.h"
#include "core/events/EventDispatcher.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/AmountText.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/enemies/CharacterStatConfig.h"
#include "data/heroes/HeroConfig.h"
#include "data/heroes/HeroDataManager.h"
#include "data/heroes/HeroId.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "menu/common/FindPart.h"
#include "menu/root/EntryController.h"
#include "menu/root/EntryModelController.h"

using GameEvent::EventDispatcher;

namespace XLQ::Entry::Heroes {

namespace {

constexpr std::string_view WIDGET = "hero carousel";

Data::DataManager& Data() {
    return Data::DataManager::Instance();
}
Data::Character::HeroDataManager& Heroes() {
    return Data().HeroDataManager();
}

}  // namespace

void UiSelectHero::Describe(Engine::Fields& fields) {
    fields.Action("OnSwitchCharacter", this, &UiSelectHero::OnSwitchCharacter);
    fields.Action("OnClickUnlock", this, &UiSelectHero::OnClickUnlock);
    fields.Action("OnClickTry", this, &UiSelectHero::OnClickTry);
}

void UiSelectHero::OnCreated() {
    listHeroIds.assign(ALL_HERO_IDS.begin(), ALL_HERO_IDS.end());
    // Events can arrive from here on, before Init has found the widgets, so OnCpUpdate checks
    // isInit.
    EventDispatcher::Instance().AddListener<CpUpdateEvent>(this, &UiSelectHero::OnCpUpdate);
}

void UiSelectHero::OnDestroyed() {
    auto& events = EventDispatcher::Instance();
    // The dispatcher may already be disposed when this component goes, and is then left alone.
    if (!events.Disposed()) events.RemoveListener<CpUpdateEvent>(this, &UiSelectHero::OnCpUpdate);
}

void UiSelectHero::Init() {
    if (isInit) return;
    auto& owner = Owner();
    btnNext = Common::FindPart<Engine::Button>(owner, "btn_next", WIDGET);
    btnPrev = Common::FindPart<Engine::Button>(owner, "btn_prev", WIDGET);
    btnUnlock = Common::FindPart<Engine::Button>(owner, "bg_name/btn_unlock", WIDGET);
    // A screen without a try button offers no try-out.
    btnTry = Common::FindPart<Engine::Button>(owner, "bg_name/btn_try", WIDGET, false);
    imgAvatar = Common::FindPart<Engine::UiImage>(owner, "bg_name/avatar", WIDGET);
    txtName = Common::FindPart<Engine::UiText>(owner, "bg_name/name", WIDGET);
    txtCp = Common::FindPart<Engine::UiText>(owner, "bg_name/text_cp", WIDGET);
    modelAnchor = Common::FindPart<Engine::UiRect>(owner, "model_anchor", WIDGET);
    assetSlotView = Common::FindPart<UI::AssetSlotView>(owner, "bg_name/btn_unlock/AssetSlotView", WIDGET);
    iconLock = owner.Find("bg_name/avatar/lock");
    if (!iconLock) throw std::logic_error("The hero carousel lacks its lock");
    // Set last, so that a lookup that throws leaves the flag clear and the next call searches
    // again.
    isInit = true;
}

void UiSelectHero::OnShow() {
    Init();
    const int heroId = Heroes().GetSelectedHeroId();
    currHeroId = heroId;
    ShowModel(heroId, Heroes().GetSelectedCostumeId(heroId));
    ShowHeroStatus(heroId);
    ShowHeroCp(heroId);
}

void UiSelectHero::ShowModel(int heroId, int skinId) {
    Init();
    const auto& config = Data::HeroConfig::Of(heroId);
    txtName->SetText(config.HeroName());
    imgAvatar->SetSprite(config.Avatar());
    const auto root = EntryController::Instance();
    // Without an EntryController the name and portrait are still set and just the figure is left
    // out.
    if (!root) return;
    auto& model = root->EntryModelCharacter();
    model.SetAnchored(*modelAnchor);
    // The set is a copy, so a costume can be shown on the figure without changing the one the
    // player has selected.
    auto set = Data().GetPlayerHeroAttributeSet(heroId);
    set.costumeId = skinId;
    model.ShowModelByHeroAttributeSet(set);
}

void UiSelectHero::ShowHeroStatus(int heroId) {
    Init();
    const bool locked = !Heroes().GetHeroDataById(heroId).IsUnlocked();
    btnUnlock->Owner().SetActive(locked);
    iconLock->SetActive(locked);
    if (btnTry) btnTry->Owner().SetActive(locked);
    txtCp->Owner().SetActive(!locked);
    // An unlocked hero needs no price, so the method ends here; for a locked one the hidden power
    // text is also emptied.
    if (!locked) return ShowHeroCp(heroId);
    txtCp->SetText("");
    assetSlotView->ShowAssetIcon(Data::HeroConfig::Of(heroId).UnlockPrice(), false);
}

void UiSelectHero::ShowHeroCp(int heroId) {
    Init();
    const int cp = Data::DataManager::CalculateCpFromAttributeSet(Data().GetPlayerHeroAttributeSet(heroId));
    txtCp->SetText(fmt::format(fmt::runtime(CP_FORMAT), UI::AmountText(cp)));
}

// Updates for a hero that is not on show are dropped, since ShowHeroStatus calculates the power
// afresh when an unlocked hero comes up.
void UiSelectHero::OnCpUpdate(const CpUpdateEvent& event) {
    // A locked hero shows a price, not a power.
    if (isInit && event.HeroId() == currHeroId && Heroes().GetHeroDataById(currHeroId).IsUnlocked())
        ShowHeroCp(currHeroId);
}

void UiSelectHero::OnSwitchCharacter(bool /*isNext*/) {
    Init();
    const int count = static_cast<int>(listHeroIds.size());
    // The step is computed on the id itself, so the ids must run from 0 without gaps: with two
    // heroes 0 goes to 1, and (1 + 1) % 2 brings 1 back to 0.
    const int heroId = (currHeroId + 1) % count;
    auto& heroData = Heroes().GetHeroDataById(heroId);
    // A locked hero is shown, but the player's selection stays as it was.
    if (heroData.IsUnlocked()) Heroes().SelectHero(heroId);
    currHeroId = heroId;
    ShowModel(heroId, heroData.SelectedCostumeId());
    ShowHeroStatus(heroId);
    if (onShowCharacter) onShowCharacter(currHeroId);
}

void UiSelectHero::OnClickUnlock() {
    if (Heroes().GetHeroDataById(currHeroId).IsUnlocked()) return;
    // The question may outlast this component, so the answer goes through a Ref that is tested
    // first.
    const auto self = Engine::Ref<UiSelectHero>(this);
    ScreenCover::ShowConfirm("Unlock hero", "Do you want to unlock this hero?", [self] {
        if (self) self->UnlockCurrentHero();
    });
}

void UiSelectHero::UnlockCurrentHero() {
    // Asked again at the answer: a second question answered after the first must not pay twice.
    if (Heroes().GetHeroDataById(currHeroId).IsUnlocked()) return;
    const auto price = Data::HeroConfig::Of(currHeroId).UnlockPrice();
    auto& resources = Data().PlayerResourceManager();
    if (!resources.IsAssetAvailable(price, true)) return ScreenCover::ShowToast("Not enough resources!");
    resources.ConsumeAsset(price);
    Heroes().UnlockCharacter(currHeroId);
    SoundManager::Instance().PlaySfxGameplay(SfxGameplay::Gold_impact);
    // Reads the unlocked state again, so it has to come after UnlockCharacter for the lock and
    // price to disappear.
    ShowHeroStatus(currHeroId);
    Heroes().SelectHero(currHeroId);
    if (onShowCharacter) onShowCharacter(currHeroId);
}

HeroAttributeSet UiSelectHero::TryOutLoadout(int heroId) {
    const auto& config = Data::HeroConfig::Of(heroId);
    HeroAttributeSet set;
    set.heroId = heroId;
    set.costumeId = Heroes().GetSelectedCostumeId(heroId);
    // One entry goes in for each usable type, so a hero with three types gets three weapons; with
    // no types the list stays empty and the default weapon type is left as constructed.
    for (const auto type : config.UsableWeaponTypes())
        set.listEquipedWeapon.push_back({.weaponType = type, .weaponId = 0, .weaponStar = 0, .weaponLevel = 1});
    // The weapon in hand is one that this hero can hold: the sword would leave Kata empty-handed.
    if (!config.UsableWeaponTypes().empty()) set.defaultWeaponType = config.UsableWeaponTypes().front();
    set.baseStatsLevel = ::CharacterStatConfig::GetDefaultBaseStatPropertyLevels();
    return set;
}

void UiSelectHero::OnClickTry() {
    const auto self = Engine::Ref<UiSelectHero>(this);
    ScreenCover::ShowConfirm("Try new hero?", "Do you want to try this hero in a short game?", [self] {
        if (!self) return;
        const auto root = EntryController::Instance();
        if (!root) return;
        // LoadGameplayFromConfig takes no arguments and starts from this shared config, so the
        // loadout, mode and tower level must be written first. The try-out neither unlocks nor
        // selects the hero.
        auto& config = *ConfigAssetRegistry::GameplayConfig();
        config.SetPlayerHeroAttributeSet(TryOutLoadout(self->currHeroId));
        config.SetGameMode(GameMode::TryWeapon);
        config.SetTowerLevel(TRY_TOWER_LEVEL);
        root->LoadGameplayFromConfig();
    });
}

}  // namespace XLQ::Entry::Heroes
