/*
 * Checks the tower mode on two levels. The first tests ask the level generator and the gameplay
 * config for floor designs and compare them with rules restated here: shape for floors 1 to 200,
 * frequency for the random picks. The later ones play a short hand-written floor 3 in a running
 * stage, move game time on with RunFor and read the outcome from the spawner, the enemy team, the
 * HUD texts and the game-over event. Order matters there: the floor's content is written and its
 * level chosen before StartStage, and the spawner exists only after it.
 */
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "StageFixture.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/stats/HeroStatManager.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "data/enemies/EnemyCollection.h"
#include "data/tower/TowerDataManager.h"
#include "data/tower/TowerLevelConfig.h"
#include "engine/platform/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiText.h"
#include "hero/HeroComponentManager.h"
#include "stage/GameplayTemplates.h"
#include "stage/tower/TowerEnemySpawner.h"
#include "stage/tower/TowerLevelDesignCreator.h"
#include "stage/traps/FallenStone.h"

using namespace Engine;
using namespace XLQ;
using namespace XLQ::Gameplay;
using XLQ::Combat::TowerEnemySpawner;
using XLQ::Combat::Tower::TowerLevelConfig;
using XLQ::Combat::Tower::TowerLevelDesignCreator;

namespace {

// Finds the enemy by a linear scan of the collection. An id without a record gives -1, which lies
// outside the tier ranges tested below, so an unknown enemy fails those checks as well as the
// explicit one against -1.
int TierOf(int enemyId) {
    for (const auto& record : ConfigAssetRegistry::EnemyCollection()->Enemies())
        if (record->Id() == enemyId) return record->Tier();
    return -1;
}

// Built on EngineTest rather than StageTest, since these tests ask for designs without starting a
// stage.
class TowerFloorDesign : public EngineTest {};

// Draws one random design per floor, so fixed values are compared exactly and rolled ones against
// the range they may fall in.
TEST_F(TowerFloorDesign, EveryFloorUpTo200HasItsShape) {
    for (int floor = 1; floor <= 200; ++floor) {
        SCOPED_TRACE(floor);
        const auto design = TowerLevelDesignCreator::CreateRandomTowerLevelConfig(floor);
        // Floor 20 is a boss floor and floor 25 a mini-boss floor. The second test leaves out
        // multiples of ten, so a floor is never both.
        const bool bossFloor = floor % 10 == 0, miniBossFloor = floor % 5 == 0 && !bossFloor;
        // The two thresholds differ: floors 1 and 2 have two waves of three, while floor 3 still
        // has two waves but already five enemies in each.
        const int waves = floor > 3 ? 3 : 2;
        const int perWave = floor < 3 ? 3 : bossFloor ? 6 : 5;
        // Half the floor, rounded down and held at 1 or more: floor 1 gives 0 and is raised to 1,
        // floor 7 gives 3, floor 200 gives 100.
        const int base = std::max(floor / 2, 1);
        EXPECT_EQ(design->SaveTime(), bossFloor ? 120 : miniBossFloor ? 90 : 60);
        // The sizes are asserted, not just expected, because the loops index by the expected
        // counts and would read past the end of a shorter list.
        ASSERT_EQ(static_cast<int>(design->Waves().size()), waves);
        for (int i = 0; i < waves; ++i) {
            const auto& enemies = design->Waves()[i].Enemies();
            ASSERT_EQ(static_cast<int>(enemies.size()), perWave);
            for (int j = 0; j < perWave; ++j) {
                const auto& enemy = enemies[j];
                // The boss or mini-boss is the first entry of the last wave, and the rest of that
                // floor keeps to the ordinary tiers. On floor 20 it is entry 0 of wave index 2,
                // with tier 5.
                const bool bossEntry = i == waves - 1 && j == 0 && (bossFloor || miniBossFloor);
                const int tier = TierOf(enemy.EnemyId());
                if (bossEntry)
                    EXPECT_EQ(tier, bossFloor ? 5 : 4);
                else if (floor <= 10)
                    EXPECT_TRUE(tier == 1 || tier == 2) << tier;
                else
                    EXPECT_TRUE(tier >= 1 && tier <= 3) << tier;
                // An enemy has either the base level or the base plus one fixed lift. Floor 7
                // allows 3 or 4; floor 20 allows 10 or 13, for its ordinary enemies as well as its
                // boss.
                const int bump = floor % 5 == 0 || bossEntry ? 3 : 1;
                EXPECT_TRUE(enemy.Level() == base || enemy.Level() == base + bump) << enemy.Level();
                // The first enemy of a wave has a fixed delay and the later ones a rolled one,
                // from a wider range once the floor is above 2.
                if (j == 0)
                    EXPECT_EQ(enemy.DelaySpawn(), 2.f);
                else if (floor > 2)
                    EXPECT_TRUE(enemy.DelaySpawn() >= 0.3f && enemy.DelaySpawn() <= 2.5f) << enemy.DelaySpawn();
                else
                    EXPECT_TRUE(enemy.DelaySpawn() >= 0.5f && enemy.DelaySpawn() <= 2.f) << enemy.DelaySpawn();
            }
        }
    }
}

/// The real content's floors and enemy templates.
using TowerFloorEnemies = StageTest;

// Works in two passes: the floors are walked first to gather enemy ids, then each distinct id is
// instantiated once, however many floors call for it.
TEST_F(TowerFloorEnemies, EveryFloorUpTo200HasWavesOfEnemiesThatCanBeMade) {
    auto& config = *ConfigAssetRegistry::GameplayConfig();
    std::set<int> ids;
    for (int floor = 1; floor <= 200; ++floor) {
        SCOPED_TRACE(floor);
        config.SetTowerLevel(floor);
        // Goes through the config and not straight to the generator, so a floor with stored
        // content is tested by its stored design.
        const auto design = config.GetTowerLevelConfig();
        ASSERT_TRUE(design);
        EXPECT_GT(design->SaveTime(), 0);
        ASSERT_FALSE(design->Waves().empty());
        for (const auto& wave : design->Waves()) {
            ASSERT_FALSE(wave.Enemies().empty());
            for (const auto& enemy : wave.Enemies()) {
                EXPECT_GE(enemy.Level(), 1);
                ids.insert(enemy.EnemyId());
            }
        }
    }
    // Each kind that the floors call for is a unit of the stage's templates, with its own stat record.
    const auto* templates = ConfigAssetRegistry::GameplayTemplates();
    for (const int id : ids) {
        SCOPED_TRACE(id);
        const auto copy = templates->GetEnemyTemplate(id).Instantiate();
        const auto unit = copy->GetComponent<Combat::CharacterComponenManager>();
        ASSERT_TRUE(unit);
        EXPECT_NE(TierOf(id), -1) << "enemy " << id << " has a record";
        // Taken down at once, so that the units made here do not pile up over the loop.
        copy->DestroyNow();
    }
    EXPECT_GE(ids.size(), 8u) << "the floors up to 200 meet every tier";
}

TEST_F(TowerFloorDesign, LevelsComeUpByTheFloorsThreshold) {
    // Floor 1 lifts an enemy a level on a roll of 25 or more; floor 4 needs exactly 100, which never comes here.
    int lifted = 0, rolled = 0;
    // Floor 1 has two waves of three, so 400 runs give 2400 rolls, of which three in four should
    // lift. The standard error is about 0.009, so the margin of 0.03 is more than three times as
    // wide.
    for (int run = 0; run < 400; ++run) {
        const auto first = TowerLevelDesignCreator::CreateRandomTowerLevelConfig(1);
        // The base level of floor 1 is 1, so level 2 means lifted. The comma operator counts the
        // lift and the roll in one statement.
        for (const auto& wave : first->Waves())
            for (const auto& enemy : wave.Enemies()) lifted += enemy.Level() == 2, ++rolled;
        // The base level of floor 4 is 2, so a level of 2 here means that no lift took place.
        const auto fourth = TowerLevelDesignCreator::CreateRandomTowerLevelConfig(4);
        for (const auto& wave : fourth->Waves())
            for (const auto& enemy : wave.Enemies()) EXPECT_EQ(enemy.Level(), 2);
    }
    EXPECT_NEAR(static_cast<double>(lifted) / rolled, 0.75, 0.03);
}

TEST_F(TowerFloorDesign, TiersAboveFloorTenFollowTheFloorsRates) {
    struct Case {
        int floor;
        double tier1, tier2, tier3;
    };
    for (const auto [floor, tier1, tier2, tier3] :
         {Case{11, 0.7, 0.2, 0.1}, Case{20, 0.2, 0.3, 0.5}, Case{38, 0.3, 0.4, 0.3}, Case{5, 0.5, 0.5, 0}}) {
        SCOPED_TRACE(floor);
        std::map<int, int> counts;
        // With this many draws the standard error of a share is at most about 0.0035, so the
        // margin of 0.015 is over four times that and a failure by chance is rare.
        constexpr int DRAWS = 20000;
        for (int i = 0; i < DRAWS; ++i) ++counts[TowerLevelDesignCreator::SelectEnemyTier(floor)];
        EXPECT_NEAR(counts[1] / double(DRAWS), tier1, 0.015);
        EXPECT_NEAR(counts[2] / double(DRAWS), tier2, 0.015);
        // For floor 5 no third tier is expected; a key that was never counted is inserted by the
        // map as 0, so the share is still defined.
        EXPECT_NEAR(counts[3] / double(DRAWS), tier3, 0.015);
    }
    // A negative floor has no row: the rates of the roll before stay.
    TowerLevelDesignCreator::SetUpEnemyTierRateBaseOnTowerLevel(-3);
    // The 30 is floor 38's share. Floor 5 was drawn after it with an even split, so this also
    // shows that its draws left the stored rates alone. The rates are shared between calls, which
    // makes the order of the cases matter.
    EXPECT_EQ(TowerLevelDesignCreator::Tier1Rate(), 30);
}

TEST_F(TowerFloorDesign, AStoredFloorIsPlayedAndAGeneratedOneKeptForTheRun) {
    // The values are ones that a generated floor 7 would not have: it would last 60 s, with three
    // waves at level 3 or 4.
    WriteContent("config/TowerConfig/FloorConfig/Tower7",
                 "{saveTime: 45, waves: [{enemies: [{enemyId: 3, level: 9, delaySpawn: 1}]}]}");
    auto& config = *ConfigAssetRegistry::GameplayConfig();
    config.SetTowerLevel(7);
    const auto stored = config.GetTowerLevelConfig();
    EXPECT_EQ(stored->SaveTime(), 45);
    ASSERT_EQ(stored->Waves().size(), 1u);
    EXPECT_EQ(stored->Waves()[0].Enemies()[0].Level(), 9);

    config.SetTowerLevel(8);
    const auto generated = config.GetTowerLevelConfig();
    EXPECT_EQ(generated->Waves().size(), 3u);
    config.SetTowerLevel(7);
    config.SetTowerLevel(8);
    // Compares pointers, not contents. The local still holds the first design, so equality means
    // that the same object was kept while floors 7 and 8 were chosen again.
    EXPECT_EQ(config.GetTowerLevelConfig(), generated);
}

/// A floor of the real tower level, with a design of the test's own: two waves of ronin (id 0), the first of two.
class TowerWaves : public StageTest {
protected:
    // Runs before a test calls StartStage, so the stage finds this floor ready. The save time of 3
    // s is short enough for the countdown to run out within a test.
    TowerWaves() {
        WriteContent("config/TowerConfig/FloorConfig/Tower3", R"(
saveTime: 3
waves:
  - enemies: [{enemyId: 0, level: 2, delaySpawn: 2}, {enemyId: 0, level: 2, delaySpawn: 1}]
  - enemies: [{enemyId: 0, level: 3, delaySpawn: 2}]
)");
        Config().SetTowerLevel(3);
    }

    // Dereferences the spawner unchecked, so call it only once StartStage has run in a mode that
    // has one.
    static TowerEnemySpawner& Spawner() { return *Controller().TowerEnemySpawner(); }
    static const std::vector<TeamManager::Unit>& Enemies() { return Controller().OpponentTeamManager().Units(); }
    // A missing label and a hidden one both read as empty text, which the tests take to mean that
    // no wave is being called.
    static std::string WaveCall() {
        const auto label = Scenes::Find("Stage/Hud/Wave");
        return label && label->IsActive() ? label->GetComponent<UiText>()->Text() : "";
    }
    static void KillEnemies() {
        // A copy, because Enemies() refers to the team's live list and dead units leave that list.
        const auto enemies = Enemies();
        for (const auto& enemy : enemies) enemy->StatManager().GetDamagedByTrap({1e9f});
    }
    // Call it after StartStage, as the listener is registered under the running controller. The
    // lambda holds its own share of the vector, so the vector stays valid for as long as the
    // listener does.
    void WatchEnds() {
        ends = std::make_shared<std::vector<bool>>();
        GameplayController::onGameOver.Add(&Controller(), [ends = ends](bool won, int) { ends->push_back(won); });
    }

    // Null until WatchEnds is called; then one entry for each game over, true for a win.
    std::shared_ptr<std::vector<bool>> ends;
};

TEST_F(TowerWaves, WavesFollowOneAnotherAndTheLastClearsTheFloorOnce) {
    StartStage(GameMode::Tower);
    WatchEnds();
    ASSERT_TRUE(Controller().TowerEnemySpawner());
    EXPECT_EQ(Spawner().WaveCount(), 2);
    EXPECT_EQ(WaveCall(), "");

    // The wave is called 2 s in; its first ronin comes 2 s later and the second 1 s after him, at level 2.
    RunFor(2.1f);
    EXPECT_EQ(WaveCall(), "Wave 1");
    EXPECT_TRUE(Enemies().empty());
    RunFor(2);
    ASSERT_EQ(Enemies().size(), 1u);
    EXPECT_EQ(Enemies()[0]->StatManager().SpawnedLevel(), 2);
    RunFor(1);
    ASSERT_EQ(Enemies().size(), 2u);

    // A fall on the player's side counts for nothing.
    Controller().ReportUnitDie(AddUnit({0, 0}, true));
    EXPECT_EQ(Spawner().WaveIndex(), 0);

    KillEnemies();
    // The next wave is called within 0.1 s of the last death, without the 2 s lead of the first.
    // Only its ronin's own delay of 2 s follows, hence the 2.1 s below.
    RunFor(0.1f);
    EXPECT_EQ(Spawner().WaveIndex(), 1);
    EXPECT_EQ(WaveCall(), "Wave 2");
    RunFor(2.1f);
    ASSERT_EQ(Enemies().size(), 1u);
    EXPECT_EQ(Enemies()[0]->StatManager().SpawnedLevel(), 3);
    EXPECT_TRUE(ends->empty());

    KillEnemies();
    RunFor(0.1f);
    EXPECT_EQ(*ends, std::vector<bool>{true});
    // Runs on so that a second report of the same win would show up as another entry.
    RunFor(4);
    EXPECT_EQ(*ends, std::vector<bool>{true});
    EXPECT_TRUE(Enemies().empty());
}

TEST_F(TowerWaves, TheCountdownRunsOutAndTheWavesGoOn) {
    StartStage(GameMode::Tower);
    const auto clock = Scenes::Find("Stage/Hud/Data/Time/Clock")->GetComponent<UiText>();
    RunFor(2.1f);
    EXPECT_EQ(clock->Text(), "00:03");
    // 2, 1, 0 a second apart, and the time is over 2 s after the clock has shown 0.
    for (int frame = 0; frame < 300 && clock->Text() != "00:00"; ++frame) Step();
    // The loop above gives up after 300 steps, so a clock that sticks fails here instead of
    // hanging the test.
    ASSERT_EQ(clock->Text(), "00:00");
    RunFor(1.5f);
    // At 1.5 s after 00:00 the last 2 s are still running; one second later they have been over
    // for half a second.
    EXPECT_FALSE(Spawner().IsSaveTimeOver());
    RunFor(1);
    EXPECT_TRUE(Spawner().IsSaveTimeOver());
    EXPECT_EQ(Enemies().size(), 2u);

    // The first stone 1 s after the time ran out, then one every 0.7 to 1.3 s, each from across the hall at height 13.
    const auto newStone = [] {
        // A stone counts as new while it is above 12.9, just under the height it starts from.
        // Gives the first such position, or nothing.
        for (const auto& stone : Scenes::FindComponents<FallenStone>())
            if (const auto at = stone->GetTransform().Position(); at.y > 12.9f) return std::optional(at);
        return std::optional<Vec2>();
    };
    std::vector<float> drops;
    bool wasFresh = false;
    constexpr float FRAME = 1 / 60.f;
    for (float time = 0; time < 6; time += FRAME) {
        const auto fresh = newStone();
        // One stone can stay above the mark for several frames, so a drop is recorded only when
        // the frame before had none.
        if (fresh && !wasFresh) {
            drops.push_back(time);
            EXPECT_LE(std::abs(fresh->x), 10.5f);
        }
        wasFresh = fresh.has_value();
        RunFor(FRAME);
    }
    // With the first stone at 0.5 s and gaps of at most 1.3 s, the fifth starts by 5.7 s, so
    // asking for four leaves some room.
    ASSERT_GE(drops.size(), 4u);
    EXPECT_NEAR(drops[0], 0.5, 0.1);  // The time ran out half a second before this watch began.
    for (std::size_t i = 1; i < drops.size(); ++i) {
        // The limits are 0.05 s, or three frames, wider than the gap itself, because a drop is
        // noticed only between frames.
        EXPECT_GE(drops[i] - drops[i - 1], 0.65f);
        EXPECT_LE(drops[i] - drops[i - 1], 1.35f);
    }
}

TEST_F(TowerWaves, NextAfterAWonFloorClimbsToTheFloorAboveOnlyWhenItIsTheNextToClear) {
    const struct {
        int highestBefore;
        const char* scene;
        int floorAfter;
    } cases[] = {
        {2, "Gameplay", 4},  // a first clear: on to floor 4, free
        {5, "Main", 3},      // a replay: floor 4 would cost tickets, which the tower menu asks for
    };
    for (const auto& [highestBefore, scene, floorAfter] : cases) {
        SCOPED_TRACE(highestBefore);
        // Progress and floor are set anew for each case, since the first case leaves the tower at
        // floor 4.
        Data::DataManager::Instance().TowerDataManager().SetHighestFloorLevel(highestBefore);
        Config().SetTowerLevel(3);
        Config().SetChapterId(1);
        Config().SetMissionId(4);
        StartStage(GameMode::Tower);
        Controller().ClearTower();
        RunFor(4);
        Controller().NextMission();
        RunFor(3);
        EXPECT_EQ(Scenes::Active().Name(), scene);
        EXPECT_EQ(Config().TowerLevel(), floorAfter);
        EXPECT_EQ(Config().MissionId(), 4) << "the story's stage stays where it was";
        EXPECT_EQ(Config().GameMode(), GameMode::Tower);
        // Only this case ends in a running stage; the replay lands in the main scene, where there
        // is no floor to inspect.
        if (floorAfter == 4) {
            ASSERT_TRUE(GameplayManager::Instance());
            EXPECT_EQ(Spawner().LevelConfig(), Config().GetTowerLevelConfig().get()) << "floor 4 is playing";
            // Three waves tell floor 4 from this fixture's floor 3, which has two.
            EXPECT_EQ(Spawner().WaveCount(), 3);
        }
    }
}

TEST_F(TowerWaves, AFloorThatEndsSendsNoMoreEnemies) {
    StartStage(GameMode::Tower);
    // The first ronin comes 4 s in and the second is due at 5 s. The end raised between the two
    // must cancel him; the wait afterwards runs to about 7.1 s.
    RunFor(4.1f);
    ASSERT_EQ(Enemies().size(), 1u);
    GameplayController::onGameOver.Raise(false, 0);
    RunFor(3);
    EXPECT_EQ(Enemies().size(), 1u);
}

TEST_F(TowerWaves, OnceTheTimeIsOverTheLastLifeEndsTheFloorWithoutAnOffer) {
    StartStage(GameMode::Tower);
    WatchEnds();
    const auto kill = [] { GameplayController::hero->HeroStatManager().GetDamagedByTrap({1e9f}); };
    // The wave is called at 2 s, the countdown takes 3 s and the time is over 2 s after it shows
    // 0, so at about 7 s.
    RunFor(9);
    ASSERT_TRUE(Spawner().IsSaveTimeOver());
    // The floor's one life brings the hero back; with none left the floor is lost at once.
    EXPECT_TRUE(Controller().IsAvailableToRevival());
    kill();
    RunFor(4);
    ASSERT_TRUE(ends->empty());
    EXPECT_EQ(Controller().PlayerTryLeft(), 0);
    EXPECT_FALSE(Controller().IsAvailableToRevival());
    kill();
    RunFor(0.5f);
    EXPECT_EQ(*ends, std::vector<bool>{false});
    // A view that does not exist and one that is inactive both count as no offer.
    EXPECT_FALSE(Controller().MoreTryView() && Controller().MoreTryView()->Owner().IsActive());
}

TEST_F(TowerWaves, ATryOutHasNoCountdown) {
    StartStage(GameMode::TryWeapon);
    // In tower mode this floor's time would be over at about 7 s, so 10 s is long enough to show
    // that no clock runs.
    RunFor(10);
    EXPECT_FALSE(Spawner().IsSaveTimeOver());
    EXPECT_EQ(Enemies().size(), 2u);
}

}  // namespace
