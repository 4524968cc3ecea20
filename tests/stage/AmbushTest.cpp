/*
 * Plays two kinds of ambush in a started story stage: an arena that shuts the hero in until its
 * wave is dead, and an open ambush whose wave advances only while the hero is inside. The fixture
 * writes the level, starts the stage and keeps references to both. The tests then place the hero
 * by hand, let time run, kill enemies through their stat managers, and read back the ambush, the
 * opponent team's list and the stage's kill count. The lengths of the runs are chosen around the
 * spawn delays, so changing a delay in the level means working them out again.
 */
#include <algorithm>

#include "StageFixture.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/stats/Damage.h"
#include "combat/unit/CharacterComponenManager.h"
#include "data/story/StoryDataManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Scenes.h"
#include "hero/HeroComponentManager.h"
#include "stage/GameplayModel.h"
#include "stage/loot/LootItem.h"
#include "stage/pieces/AmbushPoint.h"
#include "stage/pieces/ClampAmbushArea.h"

using namespace Engine;
using namespace XLQ;
using namespace XLQ::Gameplay;
using XLQ::Combat::CharacterComponenManager;

namespace {

/// A flat story level: the hero enters at the origin, an arena of five ronin stands 12 units on, and an open ambush
/// of a ronin, a mosquito in the air and another ronin 40 units on.
constexpr std::string_view AMBUSH_LEVEL = R"(
Floor: {layer: HardBlock, position: [-30, -1], TerrainCollider: {rows: ["##########################################################################################"]}}
Arena:
  extends: Stage/AmbushArena
  position: [12, 0]
  ClampAmbushArea:
    ambushWave: {enemies: [{enemyId: 0}, {enemyId: 0, delaySpawn: 0.1}, {enemyId: 0, delaySpawn: 0.1}, {enemyId: 0, delaySpawn: 0.1}, {enemyId: 0, delaySpawn: 0.1}]}
Point:
  extends: Stage/AmbushPoint
  position: [40, 0]
  AmbushPoint:
    ambushWave: {enemies: [{enemyId: 0}, {enemyId: 2, delaySpawn: 0.5, isSpawnOnGround: false}, {enemyId: 0, delaySpawn: 0.5}]}
)";

class Ambush : public StageTest {
protected:
    Ambush() {
        // The level has to be written, and the chapter and mission chosen, before StartStage,
        // because the two components looked up after it come from this content.
        WriteContent("scenes/Campaign/Chapter1/Level1", AMBUSH_LEVEL);
        Config().SetChapterId(1);
        Config().SetMissionId(1);
        // Won before, so that the tutorial leaves the hero alone.
        Data::DataManager::Instance().StoryDataManager().RecordStagePoint(1, 1, 1);
        StartStage(GameMode::Story);
        arena = Scenes::FindComponent<ClampAmbushArea>();
        point = Scenes::FindComponent<AmbushPoint>();
        // This order gives the indices of Part and Shown their meaning: 0 and 1 are the left and
        // right barrier, 2 and 3 the left and right wall.
        for (const char* name : {"LeftBarrier", "RightBarrier", "LeftWall", "RightWall"})
            parts.push_back(arena->Owner().Find(name));
    }

    ClampAmbushArea& Arena() { return *arena; }
    AmbushPoint& Point() { return *point; }
    /// The barriers, then the walls.
    SceneObject& Part(int index) { return *parts.at(index); }
    bool Shown(int index) { return Part(index).IsActive(); }
    static GameplayModel& Model() { return GameplayManager::Instance()->Model(); }
    // Sets the position directly, so the hero crosses nothing on the way. An ambush notices the
    // move only once time runs, which is why the tests run a little before they look.
    static void MoveHero(float x) { GameplayController::hero->Transform().SetPosition({x, 0}); }

    // Deals the death as damage through the stat manager, so that whatever listens for deaths
    // hears of it. Let time run afterwards before checking the ambush or the kill count.
    static void Kill(Combat::IComponentManager& unit) {
        Combat::Damage hit;
        hit.value = Combat::Damage::oneHit;
        unit.StatManager().GetDamaged(hit);
    }
    static bool Listed(CharacterComponenManager& unit) {
        const auto& units = Controller().OpponentTeamManager().Units();
        // The team lists its members as GameplayController::Unit, so the component is wrapped in
        // the same type to be compared.
        return std::ranges::find(units, GameplayController::Unit(unit)) != units.end();
    }

    Ref<ClampAmbushArea> arena;
    Ref<AmbushPoint> point;
    std::vector<Ref<SceneObject>> parts;
};

TEST_F(Ambush, TheArenaShutsTheHeroInWithItsWaveAndOpensOnTheLastDeath) {
    int cleared = 0;
    Arena().onAmbushCleard.Add(&Arena(), [&] { ++cleared; });
    const auto& leftBarrier = Part(0);
    EXPECT_FALSE(Arena().IsAmbushTriggerd());

    MoveHero(12);
    RunFor(0.1f);
    ASSERT_TRUE(Arena().IsAmbushTriggerd());
    EXPECT_TRUE(leftBarrier.IsActive());
    EXPECT_FLOAT_EQ(leftBarrier.GetTransform().Position().x, 4.5f) << "7.5 units left of the middle";
    EXPECT_FLOAT_EQ(Part(1).GetTransform().Position().x, 19.5f);
    EXPECT_TRUE(Shown(2) && Shown(3));

    // The last of the five is due 4 x 0.1 = 0.4 s after the first, so a further second covers the
    // whole wave.
    RunFor(1);
    const auto alive = Arena().ListAliveEnemy();
    ASSERT_EQ(alive.size(), 5u);
    for (const auto& enemy : alive) {
        EXPECT_TRUE(Listed(*enemy)) << "each is a target";
        const float x = enemy->Transform().Position().x;
        // Enemies must appear at least one unit inside the barriers: between 5.5 and 18.5, with
        // the barriers at 4.5 and 19.5.
        EXPECT_TRUE(x >= 12 - 6.5f && x <= 12 + 6.5f) << x;
    }

    // Walking out and in again while it runs changes nothing.
    MoveHero(0);
    RunFor(0.1f);
    MoveHero(12);
    RunFor(0.1f);
    // The total is still that of one wave; a second start that spawned the wave again would raise
    // it.
    EXPECT_EQ(Arena().TotalEnemy(), 5);

    // The list was copied before the first death, so its indices keep naming the same enemies
    // while the arena's own list shrinks.
    for (int i = 0; i < 4; ++i) Kill(*alive[i]);
    RunFor(0.1f);
    EXPECT_TRUE(leftBarrier.IsActive()) << "one is still standing";
    EXPECT_EQ(cleared, 0);
    Kill(*alive[4]);
    RunFor(0.1f);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(Model().Kills(), 5) << "the stage counts the arena's kills as any";
    EXPECT_FALSE(leftBarrier.IsActive());
    EXPECT_TRUE(Arena().ListAliveEnemy().empty());

    // With the 0.1 s above this is about 1.6 s after the clearing: late enough for the walls to be
    // hidden, too early for the arena itself to go. The next 0.7 s lead to 2.3 s, past its end.
    RunFor(1.5f);
    EXPECT_TRUE(Arena().Owner().IsActive()) << "still closing its walls";
    EXPECT_FALSE(Shown(2) || Shown(3)) << "the walls have sunk";
    RunFor(0.7f);
    EXPECT_FALSE(Arena().Owner().IsActive()) << "gone 2.17 s after the clearing";
    EXPECT_EQ(cleared, 1);
}

TEST_F(Ambush, ARevivalTakesTheArenasLivingEnemiesOutOfPlayAndItsKillsBack) {
    MoveHero(12);
    RunFor(1.2f);
    auto alive = Arena().ListAliveEnemy();
    ASSERT_EQ(alive.size(), 5u);
    Kill(*alive[0]);
    Kill(*alive[1]);
    RunFor(0.1f);
    // One survivor is wounded but not killed, so that the check for full health after the second
    // wave has something to prove.
    Combat::Damage graze;
    graze.value = 30;
    alive[2]->StatManager().GetDamaged(graze);
    ASSERT_LT(alive[2]->StatManager().HealthRate(), 1);
    ASSERT_EQ(Model().Kills(), 2);
    // Counted after the two kills, so that loot from those does not pass for loot dropped by the
    // enemies that the revival removes.
    const auto dropsBefore = Scenes::FindComponents<LootItem>().size();

    // The hero has to be outside before the revival. Standing at 12 would set the arena off again
    // during the second that follows.
    MoveHero(0);
    GameplayController::onPlayerRevival.Raise(0);
    RunFor(1);
    EXPECT_FALSE(Arena().IsAmbushTriggerd());
    EXPECT_EQ(Model().Kills(), 0) << "its two kills are taken back, and the rest count as none";
    EXPECT_FALSE(Shown(0) || Shown(1)) << "the barriers are down";
    EXPECT_FALSE(Shown(2) || Shown(3)) << "the walls are gone";
    // Indices 0 and 1 were killed above; 2 to 4 are the ones that were alive when the revival
    // came.
    for (int i = 2; i < 5; ++i) {
        EXPECT_FALSE(alive[i]->Owner().IsActive()) << i;
        EXPECT_FALSE(Listed(*alive[i])) << "nothing can target enemy " << i << " any more";
    }
    EXPECT_EQ(Controller().OpponentTeamManager().UnitCount(), 0);
    EXPECT_EQ(Scenes::FindComponents<LootItem>().size(), dropsBefore) << "nothing drops from them";

    // A second revival while it stands open does nothing more.
    GameplayController::onPlayerRevival.Raise(0);
    // Taking the two kills back a second time would bring the count to -2.
    EXPECT_EQ(Model().Kills(), 0);

    MoveHero(12);
    RunFor(1.2f);
    ASSERT_TRUE(Arena().IsAmbushTriggerd());
    alive = Arena().ListAliveEnemy();
    ASSERT_EQ(alive.size(), 5u) << "the whole wave comes again";
    for (const auto& enemy : alive) {
        EXPECT_FLOAT_EQ(enemy->StatManager().HealthRate(), 1) << "back at full health";
        EXPECT_TRUE(Listed(*enemy));
    }
}

TEST_F(Ambush, AnOpenAmbushSpawnsOnlyWhileTheHeroIsInItAndIsSpentAfterItsLast) {
    int cleared = 0;
    Point().onAmbushCleard.Add(&Point(), [&] { ++cleared; });
    // Returns a copy of the team's list, so a loop over it is not disturbed when the deaths it
    // causes change the team.
    const auto enemies = [] { return Controller().OpponentTeamManager().Units(); };

    MoveHero(40);
    RunFor(0.1f);
    ASSERT_TRUE(Point().IsAmbushTriggerd());
    // The first enemy has no delay and comes as soon as the hero is inside.
    ASSERT_EQ(enemies().size(), 1u);

    MoveHero(20);
    RunFor(2);
    EXPECT_FALSE(Point().IsPlayerInAmbush());
    EXPECT_EQ(enemies().size(), 1u) << "the wave waits while nobody is in it";

    MoveHero(40);
    // The 0.1 s before the hero left and these 0.3 s make 0.4, short of the 0.5 s delay. The next
    // 0.15 s bring it to 0.55, past the second spawn.
    RunFor(0.3f);
    EXPECT_EQ(enemies().size(), 1u) << "0.4 s of its 0.5 have passed";
    RunFor(0.15f);
    ASSERT_EQ(enemies().size(), 2u) << "the time before the exit counts";
    const auto flyer = enemies()[1];
    EXPECT_FLOAT_EQ(flyer->Transform().Position().y, 4) << "an air entry comes exactly 4 above";
    EXPECT_LE(std::abs(flyer->Transform().Position().x - 40), 5);

    // The third enemy is due 0.5 s after the second, at about 1.0 s of time spent inside; this run
    // ends at about 1.15.
    RunFor(0.6f);
    ASSERT_EQ(enemies().size(), 3u);
    EXPECT_FALSE(Point().Owner().IsActive()) << "spent after its last spawn";
    MoveHero(20);
    for (const auto& enemy : enemies()) Kill(*enemy);
    RunFor(0.1f);
    EXPECT_EQ(cleared, 1) << "it still hears its enemies die";

    GameplayController::onPlayerRevival.Raise(0);
    // All three kills stay counted, unlike those of an arena that is still running when the hero
    // revives.
    EXPECT_EQ(Model().Kills(), 3) << "a revival leaves it be";
}

TEST_F(Ambush, AnArenaWithoutEnemiesOpensAgainAtOnce) {
    // The template gets no wave here. It is set at 70, well away from the ambushes at 12 and 40,
    // so that moving the hero sets off this one alone.
    const auto empty = Spawn("extends: Stage/AmbushArena\nposition: [70, 0]")->GetComponent<ClampAmbushArea>();
    int cleared = 0;
    empty->onAmbushCleard.Add(empty.Get(), [&] { ++cleared; });
    MoveHero(70);
    RunFor(0.2f);
    EXPECT_TRUE(empty->IsAmbushTriggerd());
    EXPECT_EQ(cleared, 1);
    // Even with nothing to fight the arena closes down in its usual time, so the run has to
    // outlast those 2.17 s.
    RunFor(2.5f);
    EXPECT_FALSE(empty->Owner().IsActive());
}

}  // namespace
