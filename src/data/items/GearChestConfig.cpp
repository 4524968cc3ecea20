/*
 * Reads the chest prices and tier rates from config and rolls the tiers that a chest gives. Single
 * and multi rolls share one helper that walks the rates as a running sum, and they differ in what
 * they return when the rates are empty or add up to less than the roll. The multi roll also
 * enforces a minimum tier over the whole batch.
 */
#include "data/items/GearChestConfig.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace XLQ::Data {
namespace {

/// `unmatched` is for a roll above the sum of the rates.
GearTier RollTier(const GearChestConfig::TierRates& rates, GearTier unmatched) {
    // With rates of 70, 25 and 5, a roll of 80 passes the first sum of 70 and stops at the second,
    // 95, so the second entry wins. The order of the list decides which range belongs to which
    // tier.
    const float roll = Engine::Random::Range(0.0f, 100.0f);
    float sum = 0;
    for (const auto& [tier, rate] : rates) {
        sum += rate;
        if (roll <= sum) return tier;
    }
    return unmatched;
}

}  // namespace

void GearChestConfig::GearChestTierRate::Describe(Engine::Fields& fields) {
    fields.Required("gearTier", gearTier).Required("rate", rate);
}

void GearChestConfig::Describe(Engine::Fields& fields) {
    fields("bronzeKeyRequire", bronzeKeyRequire);
    fields("goldenKeyRequireOne", goldenKeyRequireOne)("specialChestOnePrice", specialChestOnePrice);
    fields("goldenKeyRequireMulti", goldenKeyRequireMulti)("specialChestMultiPrice", specialChestMultiPrice);
    fields("freeChestTierRates", freeChestTierRates)("specialChestTierRates", specialChestTierRates);
}

AssetStruct GearChestConfig::SpecialChestOnePrice(bool isUseKey) const {
    return isUseKey ? goldenKeyRequireOne : specialChestOnePrice;
}

AssetStruct GearChestConfig::SpecialChestTenPrice(bool isUseKey) const {
    return isUseKey ? goldenKeyRequireMulti : specialChestMultiPrice;
}

GearTier GearChestConfig::SelectGearTierFromFreeChest() const {
    if (freeChestTierRates.empty()) {
        Engine::Log::Error("There is no config for Free Chest");
        return GearTier::Common;
    }
    return RollTier(freeChestTierRates, freeChestTierRates.front().gearTier);
}

GearTier GearChestConfig::SelectGearTierFromSpecialChestOne() const {
    if (specialChestTierRates.empty()) return GearTier::Rare;
    return RollTier(specialChestTierRates, specialChestTierRates.front().gearTier);
}

std::vector<GearTier> GearChestConfig::SelectGearTierFromSpecialChestMulti() const {
    // Without rates the result is still full: nine Rare and a last piece of the guaranteed tier.
    std::vector<GearTier> tiers(NUMBER_OF_GEAR_IN_CHEST_MULTI, GearTier::Rare);
    if (specialChestTierRates.empty()) {
        tiers.back() = ATLEAST_GEAR_TIER;
        return tiers;
    }
    for (GearTier& tier : tiers) tier = RollTier(specialChestTierRates, GearTier::Rare);
    // Tiers compare by their enum order, so a single Epic or Legendary is enough to leave the
    // batch alone. Otherwise one random place is overwritten, which keeps the count at ten.
    if (std::ranges::max(tiers) < ATLEAST_GEAR_TIER)
        tiers[Engine::Random::Range(0, NUMBER_OF_GEAR_IN_CHEST_MULTI)] = ATLEAST_GEAR_TIER;
    return tiers;
}

}  // namespace XLQ::Data
