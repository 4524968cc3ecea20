/*
 * Checks how enemy stats grow with level and how the enemy collection looks enemies up. The first
 * test loads one config of its own, the second reads the shared collection from the registry, and
 * the third builds a fresh collection so that Init meets the added config.
 */
#include "data/enemies/EnemyCollection.h"

#include "core/config/ConfigAssetRegistry.h"
#include "engine/content/Content.h"
#include "support/EngineTest.h"

namespace {

using EnemyCatalogue = EngineTest;

TEST_F(EnemyCatalogue, StatsStepUpAtEachTierOfFiveLevels) {
    WriteContent("config/Foe", "{id: 0, name: Foe, tier: 1, baseStats: {hp: 100, atk: 7}, statLevelUp: {hp: 10}}");
    const auto foe = Engine::Content::Load<CharacterStatConfig>("config/Foe");
    // Entering a new tier scales the running total by 1.02, and each level then adds one
    // statLevelUp more than in the tier before: level 5 is 100 + 5 * 10 = 150, level 6 is 150 *
    // 1.02 + 20 = 173, level 11 is 253 * 1.02 + 30 = 288.06.
    const struct {
        int level;
        float hp;
    } cases[] = {{1, 110}, {5, 150}, {6, 173}, {10, 253}, {11, 288.06f}};
    for (const auto& [level, hp] : cases) EXPECT_FLOAT_EQ(foe->GetStatsOnLevel(level).hp, hp) << "level " << level;
    EXPECT_FLOAT_EQ(foe->GetStatsOnLevel(6).atk, 7.14f);
}

TEST_F(EnemyCatalogue, DrawsReachEveryKindAndIdsHaveNoGaps) {
    const EnemyCollection& catalogue = *ConfigAssetRegistry::EnemyCollection();
    std::map<int, int> drawnTiers;
    for (int tier = 1; tier <= 5; ++tier)
        for (int draw = 0; draw < 100; ++draw) drawnTiers[catalogue.GetEnemyIdByTier(tier)] = tier;

    EXPECT_EQ(drawnTiers.rbegin()->first + 1, std::ssize(catalogue.Enemies()));
    for (const auto& enemy : catalogue.Enemies()) {
        // An enemy that was never drawn reads as tier 0 here, because operator[] inserts a zero
        // for a missing id.
        EXPECT_EQ(drawnTiers[enemy->Id()], enemy->Tier()) << enemy->Name();
        EXPECT_EQ(catalogue.IsFlyEnemy(enemy->Id()), enemy->IsFlyOne()) << enemy->Name();
    }

    EXPECT_EQ(catalogue.GetEnemyIdByTier(6), 0);
    ExpectError("Ther is no enemy with tier [6]");
}

TEST_F(EnemyCatalogue, AnIdBelongsToOneKind) {
    WriteContent("config/CharacterStatConfig/Twin", "{id: 0, name: Twin, tier: 1, baseStats: {hp: 1}}");
    EXPECT_THROW(EnemyCollection().Init(), Engine::ContentError);
}

}  // namespace
