/*
 * Writes the tier chances of the bronze and golden chests into two texts when the panel starts;
 * showing or hiding it afterwards leaves them unchanged.
 */
#include "menu/chest/ChestRateInfoPanel.h"

#include <fmt/format.h>

#include "core/config/ConfigAssetRegistry.h"
#include "engine/content/EnumNames.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiText.h"

namespace XLQ::Entry::Chest {

void ChestRateInfoPanel::Describe(Engine::Fields& fields) {
    fields.Required("bronzeRates", bronzeRates).Required("goldenRates", goldenRates);
    // Exposed by name so that the scene's own controls can call it.
    fields.Action("SetActive", this, &ChestRateInfoPanel::SetActive);
}

std::string ChestRateInfoPanel::RateLines(const Data::GearChestConfig::TierRates& rates) {
    std::string lines;
    // A rate of 5 prints as "5%", with no scaling, so the config must hold percentages and not
    // fractions.
    for (const auto& row : rates) lines += fmt::format("- {0}: {1}%\n", Engine::NameOf(row.gearTier), row.rate);
    return lines;
}

void ChestRateInfoPanel::OnStarted() {
    const auto& config = *ConfigAssetRegistry::GearChestConfig();
    bronzeRates->SetText(RateLines(config.FreeChestTierRates()));
    goldenRates->SetText(RateLines(config.SpecialChestTierRates()));
}

void ChestRateInfoPanel::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

}  // namespace XLQ::Entry::Chest
