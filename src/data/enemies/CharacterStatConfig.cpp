/*
 * Works out an enemy's stats at a level from its configured start values and raises, and leaves
 * the growth formula to PropertyStatUtils.
 */
#include "data/enemies/CharacterStatConfig.h"

#include "data/stats/PropertyStatUtils.h"
#include "engine/content/Fields.h"

using namespace XLQ::Utilities;

void CharacterStatConfig::Describe(Engine::Fields& fields) {
    fields.Required("id", id).Required("name", name).Required("tier", tier)("isFlyOne", isFlyOne);
    fields.Required("baseStats", baseStats)("statLevelUp", statLevelUp)("raisePropStatMul", raisePropStatMul);
}

XLQ::Combat::Stats CharacterStatConfig::GetStatsOnLevel(int level) const {
    const int maxPropLevel = GetMaxPropertyLevelAtLevel(level);
    // Both are copies, as the configured values must stay the same for the next level asked for.
    auto stats = baseStats, raises = statLevelUp;
    // Only the listed properties grow; the other stats keep their baseStats value at every level.
    for (const auto property : ALL_BASE_STAT_PROPERTIES)
        stats[property] = PropertyStatUtils::CalculatePropertyStat(stats[property], raises[property], raisePropStatMul,
                                                                   level, maxPropLevel);
    return stats;
}

int CharacterStatConfig::GetMaxPropertyLevelAtLevel(int currentLevel) {
    return PropertyStatUtils::GetMaxPropertyLevelAtLevel(currentLevel);
}

std::vector<BaseStatPropertyLevel> CharacterStatConfig::GetDefaultBaseStatPropertyLevels() {
    std::vector<BaseStatPropertyLevel> levels;
    // Every property starts at level 1, not 0.
    for (const auto property : ALL_BASE_STAT_PROPERTIES) levels.push_back({property, 1});
    return levels;
}
