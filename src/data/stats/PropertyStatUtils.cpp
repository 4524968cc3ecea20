/*
 * Turns property and weapon levels into stat values, and an incoming hit into the damage taken.
 * Both level curves share StatAfterTiers: it carries the starting value through the completed
 * tiers, and the caller adds the linear gain of the tier in progress.
 */
#include "data/stats/PropertyStatUtils.h"

#include <cmath>
#include <cstdint>

#include "data/heroes/HeroPropertyConfig.h"
#include "data/resources/Amounts.h"
#include "data/weapons/WeaponConfig.h"
#include "engine/platform/Random.h"

namespace XLQ::Utilities::PropertyStatUtils {
namespace {

constexpr std::int64_t LEVELS_PER_TIER = Data::HeroPropertyConfig::SUB_LEVEL_COUNT;

constexpr float CRIT_RATE_POINTS_PER_PERCENT = 7000;
constexpr float CRIT_DAMAGE_POINTS_PER_PERCENT = 3300;
constexpr float BASE_CRIT_FACTOR = 1.5f;

/// The stat on entering the tier after `passedTiers` whole ones.
float StatAfterTiers(float stat, float raise, float mul, std::int64_t levelsPerTier, std::int64_t passedTiers) {
    // Stopping at infinity keeps an absurd level in another player's loadout from stalling the game.
    for (std::int64_t tier = 1; tier <= passedTiers && std::isfinite(stat); ++tier)
        stat = (stat + static_cast<float>(levelsPerTier * tier) * raise) * mul;
    // Within tier n each level adds n raises, and the multiplier then covers the whole sum. With
    // stat 100, raise 10, mul 1.2 and five levels, one passed tier gives (100 + 50) * 1.2 = 180.
    return stat;
}

}  // namespace

float CalculatePropertyStat(float startProp, float raisePropBase, float raisePropStatMul, int propLevel,
                            int maxPropLevel) {
    const std::int64_t tier = maxPropLevel / LEVELS_PER_TIER;
    // Level 7 under cap 10 is the second level of tier 2, so it adds 2 * 2 raises to the value
    // reached after one tier.
    const std::int64_t levelInTier = propLevel - (maxPropLevel - LEVELS_PER_TIER);
    return static_cast<float>(tier * levelInTier) * raisePropBase +
           StatAfterTiers(startProp, raisePropBase, raisePropStatMul, LEVELS_PER_TIER, tier - 1);
}

int GetMaxPropertyLevelAtLevel(int level) {
    // The sum below runs in 64 bits, so a level near the int limit is clamped rather than
    // overflowing.
    const std::int64_t rest = level % LEVELS_PER_TIER;
    return rest == 0 && level > 0 ? level : Data::Amounts::Clamp(level - rest + LEVELS_PER_TIER);
}

float CalculatePropertyStatWeapon(float startProp, float raisePropBase, float raisePropStatMul, int currLevel,
                                  int currStar) {
    // currLevel counts within the current star, not in total.
    return static_cast<float>(currLevel * (std::int64_t{currStar} + 1)) * raisePropBase +
           StatAfterTiers(startProp, raisePropBase, raisePropStatMul, WeaponConfig::MAX_LEVEL_CAP, currStar);
}

Combat::DamageResult CalculateDamageTaken(float inComeDamage, float def, float critRateProp, float critDmgProp) {
    const float armour = Data::HeroPropertyConfig::DefMul * def;
    // Equals income / (armour + 1), so armour 1 halves the hit.
    Combat::DamageResult result{.value = (1 - armour / (armour + 1)) * inComeDamage};
    // The roll starts at 1: 70,000 points set the threshold to 10, about 9 chances in 99.
    result.isCrit = Engine::Random::Range(1.0f, 100.0f) <= critRateProp / CRIT_RATE_POINTS_PER_PERCENT;
    if (result.isCrit) result.value *= critDmgProp * 0.01f / CRIT_DAMAGE_POINTS_PER_PERCENT + BASE_CRIT_FACTOR;
    return result;
}

}  // namespace XLQ::Utilities::PropertyStatUtils
