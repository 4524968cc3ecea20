/*
 * Sets up the next stage and reads back what follows: the level to load, lives, revival price,
 * neighbouring missions, arena loadouts and loading cover. Tests that need their own numbers write
 * the content before they first ask ConfigAssetRegistry for it, then change the shared gameplay
 * config in place.
 */
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameConfig.h"
#include "core/config/GameplayConfig.h"
#include "core/config/LoadingContentConfig.h"
#include "data/DataManager.h"
#include "data/story/StoryDataManager.h"
#include "support/EngineTest.h"

namespace {

using XLQ::Data::AssetStruct;
using StageParameters = EngineTest;

TEST_F(StageParameters, LivesAndLevelFollowTheMode) {
    WriteContent("config/GameConfig", "{storyLifeCount: 4, towerLifeCount: 2}");
    WriteContent("config/GameplayConfig", "{chapterId: 2, missionId: 5}");
    auto& next = *ConfigAssetRegistry::GameplayConfig();
    const struct {
        GameMode mode;
        int lives;
        const char* level;
    } cases[] = {
        {GameMode::Story, 4, "Campaign/Chapter2/Level5"},
        {GameMode::Tower, 2, "Tower"},
        {GameMode::TryWeapon, 4, "Tower"},
        {GameMode::PVP, 0, "Tower"},
        {GameMode::TestScene, 4, "TestScene"},
        {GameMode::LevelDesign, 4, "LevelDesign"},
    };
    for (const auto& [mode, lives, level] : cases) {
        // The life count takes the mode as an argument, not from this config: the tower has its
        // own 2, PVP has 0, the rest use the story's 4.
        next.SetGameMode(mode);
        EXPECT_EQ(next.GetLevel(), level);
        EXPECT_EQ(ConfigAssetRegistry::GameConfig()->GetLifeCountByMode(mode), lives) << Engine::NameOf(mode);
    }
    next.SetGameMode(GameMode::None);
    EXPECT_THROW(next.GetLevel(), std::invalid_argument);
}

TEST_F(StageParameters, RevivalsCostGoldTwiceAndThenGems) {
    WriteContent("config/GameConfig", "{baseRevivalGoldCost: [Asset, 1, 500], baseRevivalGemCost: [Asset, 2, 10]}");
    // Gold costs 500 times one more than the revivals used (500, then 1000); after that gems cost
    // 10 times the revivals used, so 20 after two and 40 after four.
    const struct { int used, currency, price; } cases[] = {{0, 1, 500}, {1, 1, 1000}, {2, 2, 20}, {4, 2, 40}};
    for (const auto& [used, currency, price] : cases)
        EXPECT_EQ(ConfigAssetRegistry::GameConfig()->RevivalCost(used), AssetStruct(AssetType::Asset, currency, price));
}

TEST_F(StageParameters, SteppingStaysInTheChapterAndTellsWhetherTheStageIsOpen) {
    auto& next = *ConfigAssetRegistry::GameplayConfig();
    EXPECT_TRUE(next.LastLevelInChapter());
    EXPECT_EQ(next.MissionId(), 1);
    // The step onto mission 2 is taken all the same; false only says that the stage isn't open
    // yet.
    EXPECT_FALSE(next.NextLevelInChapter());
    EXPECT_EQ(next.MissionId(), 2);

    // A result on stage 11 opens stage 12, where a step forward stays put and still answers true.
    XLQ::Data::DataManager::Instance().StoryDataManager().RecordStagePoint(1, 11, 1);
    next.SetMissionId(12);
    EXPECT_TRUE(next.NextLevelInChapter());
    EXPECT_EQ(next.MissionId(), 12);
}

TEST_F(StageParameters, OnlyALoadoutWithoutLevelsIsCompletedForTheArena) {
    auto& next = *ConfigAssetRegistry::GameplayConfig();
    next.SetPlayerHeroAttributeSet({.baseStatsLevel = {{BaseStatProperty::HP, 3}}});
    next.ValidatePVPInput();
    EXPECT_EQ(next.PlayerHeroAttributeSet().baseStatsLevel.size(), 1u);
    // The player's single level is kept, while the opponent's empty list is filled with six. This
    // must stop the test on failure, because the next line reads index 5.
    ASSERT_EQ(next.OpponentHeroAttributeSet().baseStatsLevel.size(), 6u);
    EXPECT_EQ(next.OpponentHeroAttributeSet().baseStatsLevel[5], (BaseStatPropertyLevel{BaseStatProperty::Regen, 200}));
}

TEST_F(StageParameters, LoadingCoverTakesTheFirstEntryOfItsTypeOrTheDefault) {
    WriteContent("config/LoadingContentConfig", R"(
        defaultLoadingContent: {tipContent: any}
        loadingContents: [{type: Tower, tipContent: first}, {type: Tower, tipContent: second}])");
    const auto& config = *ConfigAssetRegistry::LoadingContentConfig();
    EXPECT_EQ(config.GetLoadingContent(LoadingContentType::Tower).tipContent, "first");
    EXPECT_EQ(config.GetLoadingContent(LoadingContentType::Story).tipContent, "any");
}

}  // namespace
