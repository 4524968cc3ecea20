/*
 * Previews and carries out the melting of bag gear into one chosen piece. ShowGearDetail resets
 * the selection, fills the grid and runs PreShowStat. Each accepted click then changes the ticked
 * list and its exp total and runs PreShowStat again, which derives the new level, the leftover exp
 * and the price. EnhanceClick stores and charges those derived values, so any change to the
 * selection must be followed by PreShowStat. After a fuse the panel reopens on the same piece with
 * an empty selection.
 */
#include "menu/fusing/UpgradeGearPanelController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/config/ConfigAssetRegistry.h"
#include "core/covers/ScreenCover.h"
#include "core/input/ApplicationHandler.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/heroes/HeroDataManager.h"
#include "data/items/GearItemDatabase.h"
#include "data/items/ItemDatabase.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "menu/character/UpgradeWidgets.h"
#include "menu/gear/GearInventoryController.h"
#include "menu/gear/GearPlace.h"
#include "menu/gear/GearSlots.h"
#include "menu/gear/GearWords.h"

namespace XLQ::Entry::Gear {

using Data::GearItemDatabase;

namespace {

Data::DataManager& Data() {
    return Data::DataManager::Instance();
}

Data::GearTier TierOf(const Data::GearItemData& gear) {
    return GearItemDatabase::GetGearTierById(gear.gearItemId);
}

}  // namespace

void UpgradeGearPanelController::Describe(Engine::Fields& fields) {
    fields.Required("gearSlotView", gearSlotView)
        .Required("txtGearRank", txtGearRank)
        .Required("txtGearName", txtGearName)
        .Required("txtGearLevel", txtGearLevel)
        .Required("txtGearExpPercent", txtGearExpPercent)
        .Required("imgGearExpProgress", imgGearExpProgress)
        .Required("mainStatTxt", mainStatTxt)
        .Required("upgradedMainStatTxt", upgradedMainStatTxt)
        .Required("layout", layout)
        .Required("priceTxt", priceTxt);
    // Registered without Required, so it may be null and FillMaterials tests it before use.
    fields("emptyNote", emptyNote);
    fields.Action("EnhanceClick", this, &UpgradeGearPanelController::EnhanceClick)
        .Action("Close", this, &UpgradeGearPanelController::Close);
}

void UpgradeGearPanelController::OnDisabled() {
    GiveBackSlots();
}

void UpgradeGearPanelController::GiveBackSlots() {
    GiveBack(listSlotViews);
}

// The back-press listener is added only on the step from hidden to shown. ShowGearDetail runs
// again on an open panel after each fuse, and without the wasShown test each run would add another
// listener.
void UpgradeGearPanelController::SetActive(bool active) {
    const bool wasShown = IsShown();
    Owner().SetActive(active);
    if (active && !wasShown) ApplicationHandler::AddBackPressListenner([this] { Close(); }, Owner());
}

bool UpgradeGearPanelController::IsShown() const {
    return Owner().IsActiveSelf();
}

bool UpgradeGearPanelController::IsGearIsEquip(const Data::GearItem& gear) const {
    return IsWornBy(gear, heroId);
}

// Takes the piece by value because EnhanceClick passes currGearSelected itself, which is assigned
// here. The selection and totals must be cleared before PreShowStat, which would otherwise count
// exp ticked for the piece shown before.
void UpgradeGearPanelController::ShowGearDetail(Data::GearItem gear, int hero) {
    heroId = hero;
    SetActive(true);
    currGearSelected = std::move(gear);
    listSelected.clear();
    listSelectedItemData.clear();
    newLevel = currGearSelected->level;
    totalExp = remainExp = 0;

    const auto& item = *currGearSelected;
    gearSlotView->ShowGearItemByData(item);
    ShowTierAndName(item, *txtGearRank, *txtGearName);
    txtGearLevel->SetText(fmt::format(fmt::runtime(LEVEL_FORMAT), item.level, GearItemDatabase::MAX_GEAR_LEVEL));
    const auto main = MainStatAtLevel(item, item.level);
    mainStatTxt->ShowStat(StatName(main.attributeType), StatText(main), 0);

    FillMaterials();
    PreShowStat();
}

void UpgradeGearPanelController::FillMaterials() {
    GiveBackSlots();
    // Compares addresses, so the piece being raised is left out of its own materials while another
    // piece of the same design and level stays in.
    const auto materials =
        SortedBagGear([this](const Data::GearItemData& gear) { return &gear != currGearSelected.get(); });
    for (const auto& gear : materials) {
        auto& view = BorrowGearSlot(gear, *layout);
        listSlotViews.emplace_back(view);
        // The click holds a checked reference to the slot, not to the piece, so OnClickGearItem
        // reads whatever gear the slot shows at that moment and a slot that no longer exists is
        // skipped.
        view.OnClickCallBack = [this, ref = Engine::Ref<UI::AssetSlotView>(view)] {
            if (ref) OnClickGearItem(*ref);
        };
    }
    if (emptyNote) emptyNote->SetActive(materials.empty());
}

// Always starts again from the piece's stored level and exp plus totalExp, never from the last
// preview, so unticking lowers the result as simply as ticking raises it.
void UpgradeGearPanelController::PreShowStat() {
    const auto& item = *currGearSelected;
    const auto tier = TierOf(item);
    int level = item.level;
    int exp = item.exp + totalExp;
    // Pays for one level at a time. If levels 3 and 4 cost 100 and 150, a level 3 piece with 30
    // exp and 240 ticked starts at 270, drops to 170, then to 20, and ends at level 5 with 20
    // left. The level test comes first, so no cost is asked for at the maximum, and exp beyond it
    // stays in remainExp.
    while (level < GearItemDatabase::MAX_GEAR_LEVEL && exp >= GearItemDatabase::GetGearMaxExpAtLevel(tier, level)) {
        exp -= GearItemDatabase::GetGearMaxExpAtLevel(tier, level);
        ++level;
    }
    newLevel = level;
    remainExp = exp;

    if (newLevel < GearItemDatabase::MAX_GEAR_LEVEL) {
        const float max = static_cast<float>(GearItemDatabase::GetGearMaxExpAtLevel(tier, newLevel));
        // A level cost of zero gives an empty bar instead of a division by zero. With 20 of 200
        // exp the share is 0.1, shown as 10%.
        const float share = max > 0 ? static_cast<float>(exp) / max : 0;
        imgGearExpProgress->SetFillAmount(share);
        txtGearExpPercent->SetText(
            fmt::format(fmt::runtime(EXP_BONUS_FORMAT), std::nearbyint(share * 100), newLevel - item.level));
    }
    txtGearLevel->SetText(fmt::format(fmt::runtime(newLevel > item.level ? LEVEL_UP_FORMAT : LEVEL_FORMAT), newLevel,
                                      GearItemDatabase::MAX_GEAR_LEVEL));
    upgradedMainStatTxt->ShowStat("", StatText(MainStatAtLevel(item, newLevel)), 0);

    // Kept in a field because EnhanceClick charges this same price; it depends on the ticked
    // pieces and so is worked out anew on each refresh.
    upgradePrice = ConfigAssetRegistry::ItemDatabase()->GetGearFusePriceRequire(tier, listSelectedItemData);
    priceTxt->ShowAssetIcon(upgradePrice.AssetType(), upgradePrice.AssetId(), upgradePrice.Value(), "", false);

    // The branch for lower levels left the bar and percentage untouched, so both are set here. The
    // toast also appears when the panel opens on a piece already at the maximum.
    if (newLevel >= GearItemDatabase::MAX_GEAR_LEVEL) {
        txtGearExpPercent->SetText(std::string(MAX_LEVEL));
        imgGearExpProgress->SetFillAmount(1);
        ScreenCover::ShowToast(std::string(MAX_LEVEL_TOAST));
    }
}

// Looks for the piece among the ticked ones before testing the level, so a piece can still be
// unticked once the preview has reached the maximum. The slot list, the item list and totalExp
// must change together, since the price comes from the items and the level from the total.
void UpgradeGearPanelController::OnClickGearItem(UI::AssetSlotView& gearSlot) {
    const auto gear = gearSlot.gearData;
    if (!gear) return;
    const int exp = GearItemDatabase::GetGearFuseExp(TierOf(*gear), gear->level);
    if (const auto ticked = std::ranges::find(listSelectedItemData, gear); ticked != listSelectedItemData.end()) {
        gearSlot.EnableTick(false);
        std::erase_if(listSelected, [&](const auto& slot) { return slot.Get() == &gearSlot; });
        listSelectedItemData.erase(ticked);
        // Tests the level reached before this piece is added. A piece that carries the preview
        // past the maximum is therefore accepted, and the next one is refused.
        totalExp -= exp;
    } else if (newLevel >= GearItemDatabase::MAX_GEAR_LEVEL) {
        return ScreenCover::ShowToast(std::string(MAX_LEVEL_TOAST));
    } else {
        gearSlot.EnableTick(true);
        listSelected.emplace_back(gearSlot);
        listSelectedItemData.push_back(gear);
        totalExp += exp;
    }
    PreShowStat();
}

// Every check comes before the first change to the stock or the hero, so a refusal leaves both as
// they were.
void UpgradeGearPanelController::EnhanceClick() {
    auto& stock = Data().PlayerResourceManager();
    // A copy, because ShowGearDetail below runs PreShowStat, which overwrites upgradePrice with
    // the price of an empty selection before the charge is made.
    const Data::AssetStruct price = upgradePrice;
    if (!stock.IsAssetAvailable(price, true)) return ScreenCover::ShowToast("Upgrade failed. Not enough resources!");
    if (totalExp <= 0) return ScreenCover::ShowToast("Please select matterial first!");

    // A sale or a hero switch elsewhere may have moved the piece or its materials since they were shown.
    const bool inBag = IsInBag(currGearSelected);
    // Tries the hero the panel was opened for first and asks WearerOf only if that fails, so a
    // piece that has moved to another hero is raised there.
    const auto wearer = IsGearIsEquip(currGearSelected) ? std::optional(heroId) : WearerOf(currGearSelected);
    if (!inBag && !wearer) {
        ScreenCover::ShowToast("That gear is no longer yours to enhance.");
        return Close();
    }
    // One missing material stops the whole fuse, because the previewed level counted the exp of
    // all of them. Reopening clears the ticks and rebuilds the grid from the present bag.
    if (!std::ranges::all_of(listSelectedItemData, [](const Data::GearItem& gear) { return IsInBag(gear); })) {
        ScreenCover::ShowToast("Some of the chosen gear is gone. Choose again.");
        return ShowGearDetail(currGearSelected, heroId);
    }

    // A worn piece is addressed by its slot and wearer in the hero records, a bag piece by itself
    // in the stock.
    if (wearer)
        Data().HeroDataManager().ChangeCurrentEquipedGearLevelData(currGearSelected->GetGearType(), newLevel, remainExp,
                                                                   *wearer);
    else
        stock.ChangeGearLevelData(currGearSelected, newLevel, remainExp);
    // Must come before ShowGearDetail, which empties this list and refills the grid from the bag;
    // the other way round nothing would be removed and the melted pieces would show again.
    stock.RemoveGearsFromInventory(listSelectedItemData);
    ShowGearDetail(currGearSelected, heroId);
    stock.ConsumeAsset(price);
    SoundManager::Instance().PlaySfxUI(SfxUI::Upgrade_Property);
    ScreenCover::ShowToast("Success!");
}

// Runs onClose after hiding, which SetActive(false) does not do. The gear screen uses SetActive
// when it is itself being hidden and wants no redraw.
void UpgradeGearPanelController::Close() {
    Owner().SetActive(false);
    if (onClose) onClose();
}

}  // namespace XLQ::Entry::Gear
