/*
 * Fills a folding list with one row per base stat of a hero. The hero id and the open flag are the
 * state everything turns on: while folded, a new id is merely stored, and opening the list reads
 * the records. `UpdateStat` gathers the numbers, with worn gear if so configured, and passes them
 * to `ShowStatsContent`, which builds the rows once and then refills them.
 */
#include "menu/character/AllStatsPanel.h"

#include <cmath>

#include "core/widgets/AmountText.h"
#include "data/DataManager.h"
#include "data/heroes/HeroDataManager.h"
#include "data/heroes/HeroPropertyConfig.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiRect.h"
#include "menu/character/UpgradeWidgets.h"

namespace XLQ::Entry::Character {

using Data::HeroPropertyConfig;

void AllStatsPanel::Describe(Engine::Fields& fields) {
    fields.Required("statPanel", statPanel)
        .Required("btnSwich", btnSwich)
        .Required("rowParent", rowParent)
        .Required("textStatTemplate", textStatTemplate);
    fields("isShowStatBonusFromGear", isShowStatBonusFromGear);
    fields.Action("OnToggleClicked", this, &AllStatsPanel::OnToggleClicked);
}

void AllStatsPanel::OnEnabled() {
    // The fold flag outlives a visit to another screen, so the list comes back as the player left
    // it.
    statPanel->Owner().SetActive(isActive);
    // The records may have changed while the screen was away: a stage, the gear screen, another hero page.
    UpdateStat();
}

void AllStatsPanel::ShowStatsContent(const Combat::Stats& stats, int id) {
    heroId = id;
    // Row n belongs to property n of `ALL_BASE_STAT_PROPERTIES`. The rows are made once and kept,
    // so the loop below can use one index for both.
    if (listTextStats.empty())
        for (std::size_t row = 0; row < ALL_BASE_STAT_PROPERTIES.size(); ++row) {
            const auto copy = textStatTemplate.Instantiate(rowParent);
            copy->GetTransform().SetLocalScale(Engine::Vec2{1});
            listTextStats.push_back(copy->GetComponent<TextStat>());
        }
    Combat::Stats shown = stats;
    for (std::size_t row = 0; row < listTextStats.size(); ++row) {
        const auto property = ALL_BASE_STAT_PROPERTIES[row];
        // The fraction is cut, not rounded: 12.9 shows as 12.
        const auto value = static_cast<std::int64_t>(std::trunc(shown[property]));
        listTextStats[row]->ShowStat(HeroPropertyConfig::GetPropertyShowName(property), XLQ::UI::AmountText(value), 0);
    }
}

void AllStatsPanel::SetHeroId(int id) {
    heroId = id;
    UpdateStat();
}

void AllStatsPanel::OnToggleClicked() {
    // The flag must flip first, since `UpdateStat` returns at once while it is false.
    isActive = !isActive;
    btnSwich->GetTransform().SetLocalRotation(isActive ? -90.0f : 90.0f);
    statPanel->Owner().SetActive(isActive);
    UpdateStat();
}

void AllStatsPanel::UpdateStat() {
    if (!isActive) return;
    auto& heroes = Data::DataManager::Instance().HeroDataManager();
    // A local copy, so the gear bonus added below never reaches the hero's records.
    Combat::Stats stats = heroes.GetHeroStats(heroId);
    if (isShowStatBonusFromGear) {
        Data::GearBySlot worn;
        // A slot with nothing in it adds no entry to `worn`.
        for (const auto slot : {Data::GearType::Armor, Data::GearType::Boots, Data::GearType::Gloves,
                                Data::GearType::Helmet, Data::GearType::Pants, Data::GearType::Ring})
            if (auto gear = heroes.GetEquipedGearBySlot(slot, heroId)) worn.emplace_back(slot, std::move(gear));
        stats = Data::Character::HeroDataManager::GetCalculateStatsFromGears(stats, worn);
    }
    ShowStatsContent(stats, heroId);
}

// This shows or hides the whole object and leaves the fold alone; the underscore keeps the
// parameter from hiding the member `isActive`.
void AllStatsPanel::SetActive(bool isActive_) {
    Owner().SetActive(isActive_);
}

}  // namespace XLQ::Entry::Character
