/*
 * Checks progress outside the hero records: story stages and stars, weapons, tower floors and
 * settings. The tests record progress through the managers of a shared hub and often restart to
 * see what was kept. Some also hook callbacks in Links to catch notices and log events. Stars link
 * two of the areas, since they open chapters as well as weapons.
 */
#include <gmock/gmock.h>

#include "RecordsTest.h"
#include "data/player/PlayerSettingManager.h"
#include "data/player/UserManager.h"
#include "data/story/StoryDataManager.h"
#include "data/story/StoryMissison.h"
#include "data/tower/TowerConfig.h"
#include "data/tower/TowerDataManager.h"
#include "data/weapons/WeaponDataManager.h"

namespace {

using namespace XLQ::Data;
using testing::ElementsAre;
using ProgressRecords = RecordsTest;

TEST_F(ProgressRecords, AStageKeepsItsBestRunAndOpensTheNextWithAStar) {
    // A run with 0 stars does not open the next stage. The later run with 1 star must not lower
    // the 2 already earned.
    Hub().StoryDataManager().RecordStagePoint(1, 1, 0);
    EXPECT_FALSE(Hub().StoryDataManager().IsStageAvailable(1, 2));
    Hub().StoryDataManager().RecordStagePoint(1, 1, 2);
    Hub().StoryDataManager().RecordStagePoint(1, 1, 1);
    Hub().StoryDataManager().ClaimStoryStarRewardAtMilestone(1, 9);

    Restart();
    // Fetched after the restart, so the checks read the restored records.
    auto& story = Hub().StoryDataManager();
    EXPECT_EQ(story.GetStagePoint(1, 1), 2);
    EXPECT_TRUE(story.IsStageAvailable(1, 2));
    EXPECT_FALSE(story.IsStageAvailable(1, 3));
    EXPECT_TRUE(story.IsClaimedStarRewardAtMilestone(1, 9));
    EXPECT_FALSE(story.IsClaimedStarRewardAtMilestone(2, 9));
}

TEST_F(ProgressRecords, StarsOpenTheNextChapterAt24AndTheSecondWeaponsAt36) {
    std::vector<std::string> notices;
    Links().showNotice = [&](auto&, const std::string& text) { notices.push_back(text); };
    for (int stars = 1; stars <= 36; ++stars) {
        // Adds exactly one star per round by improving one stage at a time: round 3 gives stage 1
        // its third star, round 4 gives stage 2 its first, and round 36 completes stage 12.
        Hub().StoryDataManager().RecordStagePoint(1, (stars + 2) / 3, (stars - 1) % 3 + 1);
        EXPECT_EQ(Hub().StoryDataManager().IsChapterAvailable(2), stars >= 24) << stars;
        // The second argument asks for a notice when the type is locked. It is true only in rounds
        // 35 and 36, and Spear is open by 36, so a single notice is expected.
        EXPECT_EQ(Hub().WeaponDataManager().IsWeaponTypeUnlocked(WeaponType::Spear, stars >= 35), stars == 36);
        EXPECT_TRUE(Hub().WeaponDataManager().IsWeaponTypeUnlocked(WeaponType::Claw, true));
    }
    EXPECT_THAT(notices, ElementsAre("在第一章中获得 36 星星来解锁。"));
    for (const int chapter : {0, 3, 5}) EXPECT_FALSE(Hub().StoryDataManager().IsChapterAvailable(chapter));
}

TEST_F(ProgressRecords, TheMissionTableCoversTheStory) {
    const auto& table = *ConfigAssetRegistry::StoryMission();
    for (int chapter = 1; chapter <= 4; ++chapter) {
        EXPECT_EQ(table.GetChapterMission(chapter).LevelMissions().size(), 12u);
        for (int index = 0; index < 4; ++index)
            EXPECT_FALSE(table.GetListRewardAtStar(chapter, table.GetStarMilestoneByIndex(index)).empty());
    }
    EXPECT_NE(table.GetListRewardAtStar(2, 36), table.GetListRewardAtStar(1, 36));
    // An unknown chapter or star count falls back to the reward of chapter 1 at 9 stars, whereas
    // the mission lookups below throw.
    EXPECT_EQ(table.GetListRewardAtStar(9, 5), table.GetListRewardAtStar(1, 9));
    EXPECT_THROW(table.GetStoryMissionData(0, 1), std::out_of_range);
    EXPECT_THROW(table.GetStoryMissionData(4, 13), std::out_of_range);
    EXPECT_THROW(table.GetChapterMission(5), std::out_of_range);
}

TEST_F(ProgressRecords, WeaponsClimbWithinTheirCaps) {
    using enum WeaponType;
    auto& weapons = Hub().WeaponDataManager();
    EXPECT_TRUE(weapons.IsWeaponAvailable(Sword, 0));
    EXPECT_FALSE(weapons.IsWeaponAvailable(Spear, 0));
    weapons.UnlockWeapon(Spear, 0);
    // Starts one level below the cap of 20 that holds at 3 stars, so the second of the two
    // upgrades must have no effect.
    weapons.SetCheatWeaponStat(Sword, 3, 19);
    for (int i = 0; i < 2; ++i) weapons.UpgradeLevel(Sword);
    EXPECT_EQ(weapons.GetWeapon(Sword).Level(), 20);
    // A new star sets the level back to 1, so the next upgrade makes it 2. The second star upgrade
    // is then refused, and the weapon stays at 4 stars and level 2.
    weapons.UpgradeStar(Sword);
    weapons.UpgradeLevel(Sword);
    weapons.UpgradeStar(Sword);

    Restart();
    EXPECT_EQ(Hub().WeaponDataManager().GetWeapon(Sword).Star(), 4);
    EXPECT_EQ(Hub().WeaponDataManager().GetWeapon(Sword).Level(), 2);
    EXPECT_TRUE(Hub().WeaponDataManager().IsWeaponAvailable(Spear, 0));
}

TEST_F(ProgressRecords, TheTowerRecordsOnlyHigherFloorsAndChargesMoreForBosses) {
    std::vector<int> firstClears;
    Links().logFirstClearTowerEvent = [&](int floor) { firstClears.push_back(floor); };
    // Floor 5 comes after 9 and is no new record, so it neither lowers the highest floor nor logs
    // a first clear.
    for (const int floor : {8, 9, 5}) Hub().TowerDataManager().AchieveTowerLevel(floor);
    EXPECT_THAT(firstClears, ElementsAre(8, 9));
    Restart();
    EXPECT_EQ(Hub().TowerDataManager().FirstClearHighestLevel(), 9);

    // Every tenth floor costs 3 tickets, floor 15 halfway between costs 2, and ordinary floors
    // cost 1. Floor 0 is charged as an ordinary floor although it divides by ten.
    for (const auto& [floor, tickets] : {std::pair(0, 1), {7, 1}, {10, 3}, {15, 2}, {20, 3}})
        EXPECT_EQ(ConfigAssetRegistry::TowerConfig()->GetTicketRequireForReplayTower(floor).Value(), tickets);
}

TEST_F(ProgressRecords, SettingsAndTheRatingOutlastARestart) {
    Hub().PlayerSettingManager().SetIsMuteMusic(true);
    Hub().UserManager().SetIsRated(false);
    Restart();
    // Music and sound are muted separately, so storing one must not touch the other.
    EXPECT_TRUE(Hub().PlayerSettingManager().IsMuteMusic());
    EXPECT_FALSE(Hub().PlayerSettingManager().IsMuteSound());
    EXPECT_TRUE(Hub().UserManager().IsRated());
}

}  // namespace
