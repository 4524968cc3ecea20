/*
 * Fills one card from a piece of gear and passes its button presses on to whoever set the
 * callbacks. ShowGearDetail drives the rest: it keeps the piece, turns the card on through
 * SetActive, writes the texts and stat rows, and ends with SetViewByStatus to choose the buttons.
 * The isEquip flag decides both whether a comparison is written and which buttons appear. The
 * panel changes no player data itself; each click handler goes through Run to a std::function that
 * the owning screen fills in.
 */
#include "menu/gear/GearItemDetailPanel.h"

#include <fmt/format.h>

#include <cmath>

#include "core/config/ConfigAssetRegistry.h"
#include "core/input/ApplicationHandler.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/heroes/HeroDataManager.h"
#include "data/items/GearItemDatabase.h"
#include "data/items/ItemDatabase.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "menu/character/UpgradeWidgets.h"
#include "menu/gear/GearSlots.h"
#include "menu/gear/GearWords.h"

namespace XLQ::Entry::Gear {

using Data::GearItemDatabase;

void GearItemDetailPanel::Describe(Engine::Fields& fields) {
    // The other methods dereference these fields without a null check, which is why they are all
    // bound as required.
    fields.Required("gearSlotView", gearSlotView)
        .Required("txtGearRank", txtGearRank)
        .Required("txtGearName", txtGearName)
        .Required("txtGearLevel", txtGearLevel)
        .Required("txtGearExpPercent", txtGearExpPercent)
        .Required("imgGearExpProgress", imgGearExpProgress)
        .Required("mainStatTxt", mainStatTxt)
        .Required("bonusStatsTxt", bonusStatsTxt)
        .Required("btnEquip", btnEquip)
        .Required("btnUnequip", btnUnequip)
        .Required("btnSell", btnSell);
    fields.Action("OnClickEquip", this, &GearItemDetailPanel::OnClickEquip)
        .Action("OnClickUnequip", this, &GearItemDetailPanel::OnClickUnequip)
        .Action("OnClickEnhance", this, &GearItemDetailPanel::OnClickEnhance)
        .Action("OnClickSell", this, &GearItemDetailPanel::OnClickSell)
        .Action("Close", this, &GearItemDetailPanel::Close);
}

void GearItemDetailPanel::ShowGearDetail(Data::GearItem gear, bool isEquip, int heroId) {
    // The panel keeps the piece as a member, so the reference taken next stays valid for the whole
    // method and CurrGearSelected can return the piece afterwards. The piece is dereferenced at
    // once, so it must not be null.
    currGearSelected = std::move(gear);
    const auto& item = *currGearSelected;
    gearSlotView->ShowGearItemByData(item);
    SetActive(true);

    const auto tier = GearItemDatabase::GetGearTierById(item.gearItemId);
    ShowTierAndName(item, *txtGearRank, *txtGearName);
    // The format is a named constant passed through fmt::runtime, so a malformed one throws here
    // instead of failing the build. Level 7 reads "Lv. 7".
    txtGearLevel->SetText(fmt::format(fmt::runtime(LEVEL_FORMAT), item.level));

    // At the top level there is no next level to measure exp against, so the bar is simply full
    // and no share is computed.
    if (item.level >= GearItemDatabase::MAX_GEAR_LEVEL) {
        txtGearExpPercent->SetText(std::string(MAX_LEVEL));
        imgGearExpProgress->SetFillAmount(1);
    } else {
        const float max = static_cast<float>(GearItemDatabase::GetGearMaxExpAtLevel(tier, item.level));
        // A maximum of 0 gives an empty bar instead of a division by zero. With 30 of 120 exp the
        // share is 0.25, so the text reads "25%" and the bar is a quarter full.
        const float share = max > 0 ? static_cast<float>(item.exp) / max : 0;
        txtGearExpPercent->SetText(fmt::format("{}%", std::nearbyint(share * 100)));
        imgGearExpProgress->SetFillAmount(share);
    }

    // The main stat, with how it would change what the hero has on in that slot.
    const auto main = MainStatAtLevel(item, item.level);
    // Stays 0 for a worn piece, which has nothing to be compared with and gets no suffix.
    float difference = 0;
    std::string suffix;
    if (!isEquip) {
        const auto worn =
            Data::DataManager::Instance().HeroDataManager().GetEquipedGearBySlot(item.GetGearType(), heroId);
        // Each piece counts at its own level. With nothing worn in that slot the whole value is
        // the gain: a flat 120 against a worn 100 gives 20 and the suffix "(+20)" in green,
        // against an empty slot "(+120)".
        difference = worn ? main.value - MainStatAtLevel(*worn, worn->level).value : main.value;
        const std::string change = SignedStatAmount({main.attributeType, main.valueType, difference});
        suffix = difference > 0 ? fmt::format(" <color=green>({})</color>", change)
                                : fmt::format(" <color=red>({})</color>", change);
    }
    mainStatTxt->ShowStat(StatName(main.attributeType), StatText(main) + suffix, difference);

    // Below it, everything else that wearing the piece adds: the rest of its design's stats, then its rolled ones.
    auto others = BaseStatsAtLevel(item, item.level);
    // The first base stat is the main one, already written above. The check matters because
    // erasing from an empty vector is undefined.
    if (!others.empty()) others.erase(others.begin());
    others.insert(others.end(), item.AttributeStats().begin(), item.AttributeStats().end());
    // All rows are hidden first, so a piece with two bonus stats does not keep the third row of
    // the piece shown before it.
    for (const auto& row : bonusStatsTxt) row->Owner().SetActive(false);
    // Bounded by both lists: spare rows stay hidden, and stats beyond the last row are not
    // written.
    for (std::size_t index = 0; index < others.size() && index < bonusStatsTxt.size(); ++index) {
        bonusStatsTxt[index]->Owner().SetActive(true);
        bonusStatsTxt[index]->ShowStat(StatName(others[index].attributeType), StatText(others[index]), 0);
    }
    SetViewByStatus(isEquip);
}

void GearItemDetailPanel::SetViewByStatus(bool isEquiped) {
    btnEquip->SetActive(!isEquiped);
    btnUnequip->SetActive(isEquiped);
    btnSell->SetActive(!isEquiped);
}

void GearItemDetailPanel::SetActive(bool isActive) {
    // Read before the state changes. The back-press listener is added just on the step from hidden
    // to shown, so filling a card that is already open does not add a second one.
    const bool wasShown = IsShown();
    Owner().SetActive(isActive);
    if (isActive && !wasShown) ApplicationHandler::AddBackPressListenner([this] { SetActive(false); }, Owner());
}

bool GearItemDetailPanel::IsShown() const {
    return Owner().IsActiveSelf();
}

void GearItemDetailPanel::Close() {
    SetActive(false);
}

void GearItemDetailPanel::Run(const std::function<void()>& action) {
    // Calling an empty std::function throws std::bad_function_call, so an action left unset has to
    // be skipped here.
    if (action) action();
}

void GearItemDetailPanel::OnClickEquip() {
    Run(onClickEquip);
}

void GearItemDetailPanel::OnClickUnequip() {
    Run(onClickUnEquip);
}

void GearItemDetailPanel::OnClickEnhance() {
    Run(onClickEnhance);
}

void GearItemDetailPanel::OnClickSell() {
    Run(onClickSell);
}

}  // namespace XLQ::Entry::Gear
