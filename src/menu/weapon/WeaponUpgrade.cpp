/*
 * Drives the page where a hero's weapons are viewed, equipped, unlocked, upgraded and tried out.
 * OnEnabled starts from the weapon the hero has equipped, and from then on the selected type and
 * id decide what is drawn and what the buttons act on. Level-ups, star-ups, equipping and
 * purchases store their change first, then redraw through ShowSelectedWeaponInfo and finish with
 * AnnounceCp. A star-up spreads its redraw over a routine that blocks input meanwhile, and
 * OnDisabled gives the input back if the page is hidden during it. A try-out writes to the
 * gameplay config and leaves the stored weapons alone.
 */
#include "menu/weapon/WeaponUpgrade.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "core/covers/ScreenCover.h"
#include "core/events/CpUpdateEvent.h"
#include "core/events/EventDispatcher.h"
#include "core/input/ApplicationHandler.h"
#include "core/input/GameEventSysten.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/enemies/CharacterStatConfig.h"
#include "data/heroes/HeroConfig.h"
#include "data/heroes/HeroDataManager.h"
#include "data/heroes/HeroPropertyConfig.h"
#include "data/items/ItemDatabase.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/story/StoryDataManager.h"
#include "data/weapons/WeaponCollection.h"
#include "data/weapons/WeaponDataManager.h"
#include "data/weapons/WeaponUpgradeResourceConfig.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "menu/root/EntryController.h"
#include "menu/weapon/WeaponWidgets.h"

namespace XLQ::Entry::Weapon {

using XLQ::Data::AssetStruct;
using XLQ::Data::DataManager;

namespace {

// The spear is given when the chapter's points equal this number exactly. The lock note and the
// unlock question print the same constant, so their texts follow a change here.
constexpr int FREE_SPEAR_CHAPTER = 1, FREE_SPEAR_POINTS = 36;
constexpr float STAR_EFFECT_STEP = 1;  ///< Seconds of each half of the star-up's celebration.

const WeaponCollection& Collection() {
    return *ConfigAssetRegistry::WeaponCollection();
}

const WeaponUpgradeResourceConfig& Costs() {
    return *ConfigAssetRegistry::WeaponUpgradeResourceConfig();
}

XLQ::Data::Character::HeroDataManager& Heroes() {
    return DataManager::Instance().HeroDataManager();
}

XLQ::Data::WeaponDataManager& Weapons() {
    return DataManager::Instance().WeaponDataManager();
}

XLQ::Data::PlayerResourceManager& Resources() {
    return DataManager::Instance().PlayerResourceManager();
}

// Gives the lower-case word for use inside a sentence, as in the lock note; a type without a case
// of its own reads as "weapon".
std::string_view WeaponTypeName(WeaponType type) {
    switch (type) {
        case WeaponType::Sword:
            return "sword";
        case WeaponType::Spear:
            return "spear";
        case WeaponType::Claw:
            return "claws";
        case WeaponType::TSwords:
            return "twin swords";
    }
    return "weapon";
}

}  // namespace

void WeaponUpgrade::Describe(Engine::Fields& fields) {
    // All parts are bound as required, and the code below uses them without null tests, apart from
    // the cover image in OnDisabled.
    fields.Required("weaponImage", weaponImage).Required("txtWeaponName", txtWeaponName);
    fields.Required("txtWeaponLevel", txtWeaponLevel);
    fields.Required("btnEquip", btnEquip).Required("equipedMark", equipedMark).Required("btnUnlock", btnUnlock);
    fields.Required("btnTryWeapon", btnTryWeapon);
    fields.Required("unlockPrice", unlockPrice).Required("lockNote", lockNote).Required("txtLockNote", txtLockNote);
    fields.Required("listBtnSelectWeaponType", listBtnSelectWeaponType).Required("highlight", highlight);
    fields.Required("weaponSkillInfoPanel", weaponSkillInfoPanel);
    fields.Required("weaponUpgradeInfoPanel", weaponUpgradeInfoPanel).Required("skillInfoPanel", skillInfoPanel);
    fields.Required("toggleUpgrade", toggleUpgrade).Required("toggleSkill", toggleSkill);
    fields.Required("weaponDmgDisplay", weaponDmgDisplay).Required("weaponCritChanceDisplay", weaponCritChanceDisplay);
    fields.Required("weaponCritDamageDisplay", weaponCritDamageDisplay);
    fields.Required("txtWeaponLevelBefore", txtWeaponLevelBefore).Required("txtWeaponLevelAfter", txtWeaponLevelAfter);
    fields.Required("avaBefore", avaBefore).Required("avaAfter", avaAfter);
    fields.Required("bgAvaBefore", bgAvaBefore).Required("bgAvaAfter", bgAvaAfter).Required("arrowImg", arrowImg);
    fields.Required("listBgAvatarByStar", listBgAvatarByStar);
    fields.Required("materialGroupView", materialGroupView)
        .Required("previewGroup", previewGroup)
        .Required("materialSlots", materialSlots);
    fields.Required("btnUpgradeStat", btnUpgradeStat).Required("btnUpgradeLabel", btnUpgradeLabel);
    fields.Required("upgradePrice", upgradePrice).Required("upgradePriceIcon", upgradePriceIcon);
    fields.Required("upgradePriceValue", upgradePriceValue).Required("upgradeDot", upgradeDot);
    fields.Required("fxLevelUp", fxLevelUp).Required("fxStarUpgrade", fxStarUpgrade);
    fields.Required("coverUpgradeImage", coverUpgradeImage);
    fields.Action("EquipWeapon", this, &WeaponUpgrade::EquipWeapon);
    fields.Action("UnlockWeapon", this, &WeaponUpgrade::UnlockWeapon);
    fields.Action("UpgradeWeaponBtnClick", this, &WeaponUpgrade::UpgradeWeaponBtnClick);
    fields.Action("TrySelectedWeapon", this, &WeaponUpgrade::TrySelectedWeapon);
    fields.Action("SwitchWeaponUpgradePanel", this, &WeaponUpgrade::SwitchWeaponUpgradePanel);
    fields.Action("SwitchWeaponSkillPanel", this, &WeaponUpgrade::SwitchWeaponSkillPanel);
}

void WeaponUpgrade::SwitchWeaponUpgradePanel(bool) {
    // Both handlers ignore their argument and read their own toggle, so an upgrade toggle that is
    // off and a skill toggle that is on ask for the same sheet.
    ShowSheet(!toggleUpgrade->IsOn());
}

void WeaponUpgrade::SwitchWeaponSkillPanel(bool) {
    ShowSheet(toggleSkill->IsOn());
}

bool WeaponUpgrade::IsSkillPageShown() const {
    return skillInfoPanel->IsActiveSelf();
}

void WeaponUpgrade::ShowSheet(bool skill) {
    // The toggles are set silently so that bringing them into line does not run the two switch
    // handlers again. One flag drives all four calls, which keeps exactly one sheet open.
    toggleUpgrade->SetOnSilently(!skill);
    toggleSkill->SetOnSilently(skill);
    weaponUpgradeInfoPanel->SetActive(!skill);
    skillInfoPanel->SetActive(skill);
}

void WeaponUpgrade::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void WeaponUpgrade::SetSelectedWeaponType(WeaponType value) {
    // The skill panel depends on the type alone, so it is filled here and not in the general
    // redraw. Callers still have to set an id that fits the type and then call
    // ShowSelectedWeaponInfo.
    selectedWeaponType = value;
    const auto& typeConfig = Collection().GetWeaponTypeConfig(value);
    weaponSkillInfoPanel->ShowWeaponSkillInfo(typeConfig.WeaponSkillIcon(), typeConfig.SkillName(),
                                              typeConfig.SkillDesc());
}

void WeaponUpgrade::SetSelectedWeaponId(int value) {
    selectedWeaponId = value;
}

const WeaponConfig& WeaponUpgrade::Config() const {
    // The config is looked up afresh on each call, so it follows the selection. Between setting
    // the type and setting the id, the pair may not belong together.
    return Collection().GetWeaponConfig(selectedWeaponType, selectedWeaponId);
}

const std::string& WeaponUpgrade::UpgradeLabel() const {
    return btnUpgradeLabel->Text();
}

BtnSelectWeaponType& WeaponUpgrade::TypeButton(int index) const {
    // A negative index turns into a huge unsigned one, so at() refuses it just like an index past
    // the end.
    return *listBtnSelectWeaponType.at(static_cast<std::size_t>(index));
}

void WeaponUpgrade::OnEnabled() {
    // The hero comes first, since the equipped type and id are asked for by hero. A choice left
    // over from an earlier visit is dropped this way.
    selectedHeroId = Heroes().GetSelectedHeroId();
    SetSelectedWeaponType(Heroes().GetSelectedWeaponType(selectedHeroId));
    SetSelectedWeaponId(Heroes().GetSelectedWeaponId(selectedHeroId));
    const auto* hero = ConfigAssetRegistry::GetHeroConfig(selectedHeroId);
    // A hero without a config gets an empty list, and SetUpButtons then hides the whole row of
    // type buttons.
    listWeaponTypes = hero ? hero->UsableWeaponTypes() : std::vector<WeaponType>{};
    SetUpButtons();
    ShowSelectedWeaponInfo();
    // Both bursts are switched off so that one left on from an earlier visit does not show on
    // opening.
    fxLevelUp->SetActive(false);
    fxStarUpgrade->SetActive(false);
}

void WeaponUpgrade::OnSelectWeaponIndex(int index) {
    // The index is a place in listWeaponTypes, not a weapon type's own value. Places outside the
    // list and a press on the type already shown change nothing.
    if (index < 0 || index >= static_cast<int>(listWeaponTypes.size())) return;
    const WeaponType type = listWeaponTypes[static_cast<std::size_t>(index)];
    if (type == selectedWeaponType) return;
    SetSelectedWeaponType(type);
    // The old id belonged to the previous type, so the new type starts at its weapon 0.
    SetSelectedWeaponId(0);
    // The free spear is handed out when its button is pressed, not when the chapter is won. Once
    // the spear is available the second test fails, so the gift and its notice do not come again.
    if (type == WeaponType::Spear && !Weapons().IsWeaponAvailable(type, selectedWeaponId) &&
        DataManager::Instance().StoryDataManager().GetChapterPoint(FREE_SPEAR_CHAPTER) == FREE_SPEAR_POINTS) {
        Weapons().UnlockWeapon(type, selectedWeaponId);
        ScreenCover::ShowNotify(
            "CONGRATULATIONS",
            fmt::format("Every star of chapter one is yours: the {} is unlocked!", Config().WeaponName()));
        // The unlock may have opened the type, so the lock on its button has to be worked out
        // again.
        SetUpButtons();
    }
    ShowSelectedWeaponInfo();
}

void WeaponUpgrade::SetUpButtons() {
    // With fewer buttons than types the row is left as it was, and no listeners are attached on
    // this pass.
    if (listBtnSelectWeaponType.size() < listWeaponTypes.size()) {
        Engine::Log::Error("The weapon page has not enough buttons to select a weapon");
        return;
    }
    for (std::size_t i = 0; i < listBtnSelectWeaponType.size(); ++i) {
        auto& button = *listBtnSelectWeaponType[i];
        // Button i stands for type i of the hero's list. With two types and four buttons, buttons
        // 2 and 3 are hidden.
        if (i >= listWeaponTypes.size()) {
            button.Owner().SetActive(false);
            continue;
        }
        const WeaponType type = listWeaponTypes[i];
        button.SetIcon(Collection().GetWeaponTypeConfig(type).IconWeapon());
        // The lock shows while the type is closed and the weapon with the hero's selected id is
        // unavailable too. A weapon that was bought early therefore loses its lock even if its
        // type is still closed.
        button.EnableLock(!Weapons().IsWeaponTypeUnlocked(type, false) &&
                          !Weapons().IsWeaponAvailable(type, Heroes().GetSelectedWeaponId(selectedHeroId)));
        button.Owner().SetActive(true);
    }
    // Listeners are attached once, to hidden buttons as well, because another hero may bring those
    // into use. The handler reads listWeaponTypes at the time of the press, so a new list needs no
    // new listeners.
    if (!listenersSet) {
        for (auto& button : listBtnSelectWeaponType)
            button->SetListener([this](int index) { OnSelectWeaponIndex(index); });
        listenersSet = true;
    }
}

void WeaponUpgrade::ShowSelectedWeaponInfo() {
    const int count = static_cast<int>(listBtnSelectWeaponType.size());
    // Without buttons the remainder below would be a division by zero.
    if (count == 0) return;
    const int highlighted = static_cast<int>(selectedWeaponType) % count;
    for (int i = 0; i < count; ++i)
        TypeButton(i).EnableHighlight(i == highlighted, i == highlighted ? &*highlight : nullptr);

    const auto& config = Config();
    // Star and level are asked for by type alone, while the name and pictures come from the type
    // and id together.
    const auto& record = Weapons().GetWeapon(selectedWeaponType);
    weaponImage->SetSprite(config.GetBigImageByStar(record.Star()));
    txtWeaponName->SetText(config.WeaponName());
    txtWeaponLevel->SetText(fmt::format("Star {}   Level {}", record.Star(), record.Level()));

    const bool available = Weapons().IsWeaponAvailable(selectedWeaponType, selectedWeaponId);
    // Exactly one of the two buttons is shown: upgrading for an available weapon, unlocking for
    // the others.
    btnUpgradeStat->SetActive(available);
    btnUnlock->SetActive(!available);
    if (!available) unlockPrice->ShowAssetIcon(config.UnlockPrice(), false);
    // The try-out lends the weapon at its highest star, so the offer goes away once the player's
    // own has reached that star.
    btnTryWeapon->SetActive(record.Star() != MAX_STAR);
    // A type that the story has yet to open says how it opens for free.
    const bool lockedByStory = !available && !Weapons().IsWeaponTypeUnlocked(selectedWeaponType, false);
    // Being unavailable is not enough for the note: a weapon whose type is already open shows its
    // price without it.
    lockNote->SetActive(lockedByStory);
    if (lockedByStory)
        txtLockNote->SetText(fmt::format("Win all {} stars of chapter one to unlock the {} for free", FREE_SPEAR_POINTS,
                                         WeaponTypeName(selectedWeaponType)));

    const bool equipped = selectedWeaponType == Heroes().GetSelectedWeaponType(selectedHeroId) &&
                          selectedWeaponId == Heroes().GetSelectedWeaponId(selectedHeroId);
    equipedMark->SetActive(equipped);
    btnEquip->SetActive(!equipped && available);
    // A redraw brings the upgrade sheet back to the front, also after a level-up or an equip.
    ShowSheet(false);
    DisplayUpgradeInfo();
    // What an upgrade would cost means nothing until the weapon is the player's.
    previewGroup->SetActive(available);
    // This has to come after DisplayUpgradeInfo, which switches the material group on for a weapon
    // that can still rise.
    if (!available) materialGroupView->SetActive(false);
}

void WeaponUpgrade::DisplayUpgradeInfo() {
    const auto& config = Config();
    const auto& record = Weapons().GetWeapon(selectedWeaponType);
    const int star = record.Star(), level = record.Level();
    // The index is held inside the list, so a star beyond the last picture reuses that one: with
    // five pictures, star 6 takes index 4.
    const auto background = [this](int index) {
        return listBgAvatarByStar.at(
            static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(listBgAvatarByStar.size()) - 1)));
    };
    const bool isMax = star == MAX_STAR && level == MAX_LEVEL;
    // At the top there is nothing to compare, so the "after" half shows the present state and the
    // "before" half, the arrow and the costs are hidden.
    if (isMax) {
        avaAfter->SetSprite(config.GetAvatarByStar(star));
        bgAvaAfter->SetSprite(background(star));
        txtWeaponLevelAfter->SetText(fmt::format("+{}", level));
        for (auto* part : {&*arrowImg, &*avaBefore, &*bgAvaBefore}) part->Owner().SetActive(false);
        txtWeaponLevelBefore->Owner().SetActive(false);
        materialGroupView->SetActive(false);
        upgradePrice->SetActive(false);
        upgradeDot->SetActive(false);
        btnUpgradeLabel->SetText(std::string(MAX));
        btnUpgradeLabel->Style().align = Engine::TextAlign::Center;
        btnUpgradeStat->GetComponent<Engine::Button>()->SetInteractable(false);
    } else {
        // Below the top level the preview keeps the star and adds one level, so +3 leads to +4. At
        // the top level it moves to the next star and starts again at +1.
        const bool isStarUp = level == MAX_LEVEL;
        const int afterStar = isStarUp ? star + 1 : star;
        avaBefore->SetSprite(config.GetAvatarByStar(star));
        bgAvaBefore->SetSprite(background(star));
        avaAfter->SetSprite(config.GetAvatarByStar(afterStar));
        bgAvaAfter->SetSprite(background(afterStar));
        txtWeaponLevelBefore->SetText(fmt::format("+{}", level));
        txtWeaponLevelAfter->SetText(fmt::format("+{}", isStarUp ? 1 : level + 1));
        // The two level-up calls take their arguments in opposite order: the materials want level
        // then star, the price wants star then level.
        const auto materials = isStarUp ? Costs().GetUpStarMatterial(star) : Costs().GetUpgradeMatterial(level, star);
        const auto price = isStarUp ? Costs().GetUpgradeStarPrice(star) : Costs().GetLevelUpPrice(star, level);
        DisplayMatterialNeed(materials);
        btnUpgradeLabel->SetText(std::string(isStarUp ? RAISE_UP : UPGRADE));
        btnUpgradeLabel->Style().align = Engine::TextAlign::Right;
        ShowPrice(price);
        // The dot needs the materials and the price together; one of them missing keeps it off.
        upgradeDot->SetActive(CanAfford(materials, price));
        // The same widgets serve all weapons, so what the finished case hid or disabled must be
        // turned on again when a weapon that can still rise is selected.
        for (auto* part : {&*arrowImg, &*avaBefore, &*bgAvaBefore}) part->Owner().SetActive(true);
        txtWeaponLevelBefore->Owner().SetActive(true);
        btnUpgradeStat->GetComponent<Engine::Button>()->SetInteractable(true);
    }
    DisplayUpgradePropertyDetail(BaseStatProperty::Attack, *weaponDmgDisplay, isMax);
    DisplayUpgradePropertyDetail(BaseStatProperty::CritRate, *weaponCritChanceDisplay, isMax);
    DisplayUpgradePropertyDetail(BaseStatProperty::CritDamage, *weaponCritDamageDisplay, isMax);
}

void WeaponUpgrade::ShowPrice(const AssetStruct& price) {
    // A finished weapon shown before this one has hidden the price, so it is switched on again.
    upgradePrice->SetActive(true);
    upgradePriceIcon->SetSprite(ConfigAssetRegistry::ItemDatabase()->GetItemTemplate(price).ItemIcon());
    const bool owned = Resources().IsAssetAvailable(price, false);
    // A price the player cannot meet is drawn in a reddish colour, but the amount itself stays the
    // same.
    upgradePriceValue->SetText(owned ? fmt::format("{}", price.Value())
                                     : fmt::format("<color=#ff8a7a>{}</color>", price.Value()));
}

void WeaponUpgrade::DisplayMatterialNeed(const std::vector<AssetStruct>& materials) {
    materialGroupView->SetActive(true);
    for (std::size_t i = 0; i < materialSlots.size(); ++i) {
        auto& slot = *materialSlots[i];
        // Slots past the end of the material list are switched off, or they would still show what
        // the previous weapon needed.
        if (i >= materials.size()) {
            slot.SetActive(false);
            continue;
        }
        const auto& need = materials[i];
        const int owned = Resources().GetAsset(need.AssetType(), need.AssetId());
        slot.SetActive(true);
        // Owning 3 of 5 needed gives a red count, and owning 5 of 5 a white one, since an exact
        // match is enough.
        slot.ShowAssetIcon(
            need.AssetType(), need.AssetId(), need.Value(),
            fmt::format(fmt::runtime(MATERIAL), owned, need.Value(), owned < need.Value() ? "red" : "white"), false);
    }
}

void WeaponUpgrade::DisplayUpgradePropertyDetail(BaseStatProperty property, StatWeaponDisplayComponent& row,
                                                 bool isMax) {
    const auto& record = Weapons().GetWeapon(selectedWeaponType);
    const float before = Weapons().GetPropStat(property, selectedWeaponType);
    int previewLevel = record.Level() + 1, previewStar = record.Star();
    // One step past the top level is level 1 of the next star, the same step that
    // DisplayUpgradeInfo previews and StarUp sells.
    if (previewLevel > MAX_LEVEL) {
        previewLevel = 1;
        ++previewStar;
    }
    const float after = Weapons().GetPropStatByLevel(property, selectedWeaponType, previewLevel, previewStar);
    // The gain is taken from the cut-off whole numbers so that the row adds up on screen: 12.7
    // rising to 15.2 reads as 12, 15 and a gain of 3, not 2.5.
    const int beforeValue = static_cast<int>(before), afterValue = static_cast<int>(after);
    const std::string title(XLQ::Data::HeroPropertyConfig::GetPropertyShowName(property));
    row.SetContent(
        title, fmt::format("{}", beforeValue),
        isMax ? std::string(STAT_MAX) : fmt::format(fmt::runtime(STAT_AFTER), afterValue, afterValue - beforeValue));
}

bool WeaponUpgrade::CanPay(const std::vector<AssetStruct>& materials, const AssetStruct& price) const {
    bool allThere = true;
    // The availability call stands before the && on purpose: all materials are asked about even
    // after one has fallen short. The price is asked about when no material is missing.
    for (const auto& material : materials) allThere = Resources().IsAssetAvailable(material, true) && allThere;
    return allThere && Resources().IsAssetAvailable(price, true);
}

bool WeaponUpgrade::CanAfford(const std::vector<AssetStruct>& materials, const AssetStruct& price) const {
    // This is the quiet counterpart of CanPay for the dot. It passes false instead of true and
    // stops at the first thing missing.
    return std::ranges::all_of(materials, [](const auto& m) { return Resources().IsAssetAvailable(m, false); }) &&
           Resources().IsAssetAvailable(price, false);
}

void WeaponUpgrade::Pay(const std::vector<AssetStruct>& materials, const AssetStruct& price) {
    // Nothing is tested here, so CanPay must have said yes just before with the same materials and
    // price.
    for (const auto& material : materials) Resources().ConsumeAsset(material);
    Resources().ConsumeAsset(price);
}

void WeaponUpgrade::UpgradeWeaponBtnClick() {
    const auto& record = Weapons().GetWeapon(selectedWeaponType);
    // The button is disabled for a finished weapon, but the handler checks again, so no cost is
    // looked up beyond the last step.
    if (record.Star() == MAX_STAR && record.Level() == MAX_LEVEL) return;
    // The top level of a star leads to the next star; lower levels gain one level.
    if (record.Level() == MAX_LEVEL)
        StarUp();
    else
        LevelUp();
}

void WeaponUpgrade::LevelUp() {
    const auto& record = Weapons().GetWeapon(selectedWeaponType);
    // Costs depend on the level the weapon has now, so they are read before the upgrade moves it.
    const auto materials = Costs().GetUpgradeMatterial(record.Level(), record.Star());
    const auto price = Costs().GetLevelUpPrice(record.Star(), record.Level());
    // A refusal leaves here before anything is spent or changed.
    if (!CanPay(materials, price)) return ScreenCover::ShowToast(std::string(UPGRADE_FAILED));
    Pay(materials, price);
    Weapons().UpgradeLevel(selectedWeaponType);
    // The stored level has already moved, so this redraw shows the new level together with the
    // cost of the step after it.
    ShowSelectedWeaponInfo();
    SetUpButtons();
    ScreenCover::ShowToast(fmt::format("{} is now +{}", Config().WeaponName(), record.Level()));
    // Replaying the burst: switching it off and on starts its emitters again.
    fxLevelUp->SetActive(false);
    fxLevelUp->SetActive(true);
    SoundManager::Instance().PlaySfxUI(SfxUI::Upgrade_Property);
    AnnounceCp();
}

void WeaponUpgrade::StarUp() {
    // The star is copied into a plain number, so the materials and the price are both taken for
    // the star being left.
    const int star = Weapons().GetWeapon(selectedWeaponType).Star();
    const auto materials = Costs().GetUpStarMatterial(star);
    const auto price = Costs().GetUpgradeStarPrice(star);
    if (!CanPay(materials, price)) return ScreenCover::ShowToast(std::string(UPGRADE_FAILED));
    // Payment and the new star are settled before the show begins, so hiding the page during the
    // effect does not undo the upgrade.
    Pay(materials, price);
    Weapons().UpgradeStar(selectedWeaponType);
    SoundManager::Instance().PlaySfxUI(SfxUI::Raise_Max_Level_Property);
    // The page still shows the old star at this point; the routine redraws it halfway through.
    StartRoutine(StarEffect());
}

Engine::Routine WeaponUpgrade::StarEffect() {
    // Input and the back key stay off for both steps, two seconds in all, so that the selection
    // cannot be changed under the running effect.
    GameEventSysten::SetEnable(false);
    ApplicationHandler::SetIsAllowBack(false);
    coverUpgradeImage->SetActive(true);
    // The star burst may still be on from the last time, and switching it off first makes it play
    // from the start.
    fxStarUpgrade->SetActive(false);
    fxStarUpgrade->SetActive(true);
    co_await Engine::RealSeconds(STAR_EFFECT_STEP);
    // The new star appears after the first second, in the middle of the burst.
    ShowSelectedWeaponInfo();
    SetUpButtons();
    co_await Engine::RealSeconds(STAR_EFFECT_STEP);
    const auto& record = Weapons().GetWeapon(selectedWeaponType);
    ScreenCover::ShowToast(fmt::format("{} rises to star {}", Config().WeaponName(), record.Star()));
    // The cover and the input block end together, because OnDisabled takes a visible cover as the
    // sign that input is still off.
    coverUpgradeImage->SetActive(false);
    GameEventSysten::SetEnable(true);
    ApplicationHandler::SetIsAllowBack(true);
    AnnounceCp();
}

void WeaponUpgrade::OnDisabled() {
    // A page hidden halfway through the star-up must not leave the menu without input.
    if (coverUpgradeImage && coverUpgradeImage->IsActiveSelf()) {
        // Input is given back only if the cover was showing, so an ordinary closing of the page
        // does not touch a block that was set elsewhere.
        coverUpgradeImage->SetActive(false);
        GameEventSysten::SetEnable(true);
        ApplicationHandler::SetIsAllowBack(true);
    }
}

void WeaponUpgrade::EquipWeapon() {
    // Availability is not tested here. The page relies on ShowSelectedWeaponInfo, which offers the
    // equip button for available weapons only.
    Heroes().SelectWeaponToUse(selectedHeroId, selectedWeaponType, selectedWeaponId);
    ShowSelectedWeaponInfo();
    ScreenCover::ShowToast(fmt::format("{} equipped", Config().WeaponName()));
    AnnounceCp();
}

void WeaponUpgrade::UnlockWeapon() {
    // Buyers of the spear are told first that chapter one gives it for free; other weapons get the
    // plain question.
    const std::string text =
        selectedWeaponType == WeaponType::Spear
            ? fmt::format("The spear is yours for free once you win all {} stars of chapter one. Buy it now anyway?",
                          FREE_SPEAR_POINTS)
            : fmt::format("Do you want to unlock the {}?", Config().WeaponName());
    // The answer may come after the page is gone, so the callback holds a reference to it and
    // tests that before touching a member.
    ScreenCover::ShowConfirm("UNLOCK WEAPON", text, [this, target = Engine::Ref<WeaponUpgrade>(this)] {
        if (!target) return;
        // The price and the funds are looked up when the player says yes, not when the question
        // opens.
        const auto price = Config().UnlockPrice();
        if (!Resources().IsAssetAvailable(price, true))
            return ScreenCover::ShowToast("Unlock failed. Not enough resources!");
        Resources().ConsumeAsset(price);
        Weapons().UnlockWeapon(selectedWeaponType, selectedWeaponId);
        // A bought weapon is equipped at once. This comes before the redraw so that the equipped
        // mark appears and the equip button stays hidden.
        Heroes().SelectWeaponToUse(selectedHeroId, selectedWeaponType, selectedWeaponId);
        ShowSelectedWeaponInfo();
        SetUpButtons();
        ScreenCover::ShowToast(fmt::format("{} unlocked and equipped", Config().WeaponName()));
        AnnounceCp();
    });
}

// Builds the hero for a trial run: the player's hero and costume, default base stats, and weapons
// at the highest star and level. It fills a set of its own, so the player's records stay as they
// are.
XLQ::HeroAttributeSet WeaponUpgrade::TryOutLoadout() const {
    XLQ::HeroAttributeSet loadout;
    loadout.heroId = selectedHeroId;
    loadout.costumeId = Heroes().GetSelectedCostumeId(selectedHeroId);
    // The weapon on trial goes in first and the hero's other types follow. With sword, spear and
    // claw usable and the spear selected, the order is spear, sword, claw.
    loadout.listEquipedWeapon.push_back({selectedWeaponType, selectedWeaponId, MAX_STAR, MAX_LEVEL});
    // The selected type is skipped because it is in the list already and would otherwise appear
    // twice. The other types borrow the selected weapon's id.
    for (const WeaponType type : listWeaponTypes)
        if (type != selectedWeaponType)
            loadout.listEquipedWeapon.push_back({type, selectedWeaponId, MAX_STAR, MAX_LEVEL});
    loadout.baseStatsLevel = CharacterStatConfig::GetDefaultBaseStatPropertyLevels();
    // The hero starts the run holding the weapon that is being tried, not whatever the loadout's default is.
    loadout.defaultWeaponType = selectedWeaponType;
    return loadout;
}

void WeaponUpgrade::TrySelectedWeapon() {
    ScreenCover::ShowConfirm("TRY THE BEST?", "Do you want to try this weapon at its highest star and level?",
                             [this, target = Engine::Ref<WeaponUpgrade>(this)] {
                                 if (!target) return;
                                 const auto root = EntryController::Instance();
                                 // Without the menu's root nothing could load the run, so the
                                 // callback leaves before it hides the button or changes the
                                 // config.
                                 if (!root) return;
                                 btnTryWeapon->SetActive(false);
                                 auto& config = *ConfigAssetRegistry::GameplayConfig();
                                 // The hero, the mode and the level must all be in the config
                                 // before the load below, which starts the run from it.
                                 config.SetPlayerHeroAttributeSet(TryOutLoadout());
                                 config.SetGameMode(GameMode::TryWeapon);
                                 config.SetTowerLevel(TRY_OUT_TOWER_LEVEL);
                                 // The menu remembers the hero screen, so it opens again when the run is over.
                                 root->LoadGameplayFromConfig();
                             });
}

// Called once a change has been stored. The event carries the hero's id and no figure, so a
// listener that wants the new value has to look it up.
void WeaponUpgrade::AnnounceCp() const {
    GameEvent::EventDispatcher::Instance().Dispatch(CpUpdateEvent{selectedHeroId});
}

}  // namespace XLQ::Entry::Weapon
