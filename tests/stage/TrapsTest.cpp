/*
 * Puts trap templates into a small story stage around a hero who stands at the origin unless a
 * test moves him, runs game time on and compares his health or the trap's own state at chosen
 * moments. Where a test has a timetable, its times are absolute and the loop runs only the
 * difference from the row before, so the rows must stay in rising order. StartStory comes first in
 * each test: it brings in the hero and the stage's general trap damage, which the health helpers
 * and damage checks rely on.
 */
#include "StageFixture.h"
#include "combat/states/IState.h"
#include "combat/stats/HeroStatManager.h"
#include "engine/effects/LineView.h"
#include "hero/HeroComponentManager.h"
#include "stage/pieces/BreakableObject.h"
#include "stage/traps/FallenStone.h"
#include "stage/traps/LazerTrap.h"
#include "stage/traps/LoopTrap.h"
#include "stage/traps/MovableLazer.h"
#include "stage/traps/Trap.h"
#include "stage/traps/TrapRow.h"

using namespace Engine;
using namespace XLQ;
using namespace XLQ::Gameplay;

namespace {

/// A story stage on a long floor, with the start at the origin.
constexpr std::string_view FLOOR = R"(
Floor: {layer: HardBlock, position: [-20, -1], TerrainCollider: {rows: ["########################################"]}}
Start: {position: [0, 0], layer: HeroSensor, CheckPoint: {index: 0}, BoxCollider: {size: [1, 2], offset: [0, 1], trigger: true}}
)";

class Traps : public StageTest {
protected:
    // Replaces the stage under test with the bare floor, which spans x from -20 to 20, and empties
    // the next stage and the main scene, so that nothing but the trap a test adds can touch the
    // hero's health.
    Traps() {
        WriteContent("scenes/Campaign/Chapter2/Level1", FLOOR);
        WriteContent("scenes/Campaign/Chapter2/Level2", "{}");
        WriteContent("scenes/Main", "{}");
    }

    // The half second after the start lets the stage settle before a test places its trap.
    void StartStory() {
        Config().SetChapterId(2), Config().SetMissionId(1);
        StartStage(GameMode::Story);
        RunFor(0.5f);
    }

    // Reads the static hero, so it and the two helpers below need a started stage.
    static Combat::HeroStatManager& HeroStats() { return GameplayController::hero->HeroStatManager(); }
    static float Hp() { return HeroStats().CurrentStats().hp; }
    static float MaxHp() { return HeroStats().OriginStats().hp; }
};

TEST_F(Traps, SpikesBiteAsAuthoredAndAgainWhileTheHeroStaysOnThem) {
    StartStory();
    // A third of full health with the fraction dropped: 100 would give 33. The assertion that
    // follows ties it to the stage's own value, so later checks can use it.
    const float third = std::trunc(MaxHp() / 3);
    ASSERT_EQ(GameplayController::generalTrapDamage.value, third);

    const auto spikes = Template::Load("Stage/Traps/Spikes").InstantiateAt({0, 0});
    RunFor(0.1f);
    EXPECT_EQ(Hp(), MaxHp() - third) << "spikes without damage of their own take the stage's";
    EXPECT_EQ(spikes->GetComponent<Trap>()->TrapDamageValue(), third) << "and keep it";
    // This makes 0.6 s on the spikes in all: one bite at the contact and one half a second later,
    // so two thirds are gone.
    RunFor(0.5f);
    EXPECT_EQ(Hp(), MaxHp() - 2 * third) << "half a second on, a hero still on them is bitten again";
    // Removed before the pit spikes take the same place, so that the next loss of health can come
    // only from those.
    spikes->DestroyNow();

    Template::Load("Stage/Traps/PitSpikes").InstantiateAt({0, 0});
    RunFor(0.1f);
    EXPECT_EQ(Hp(), 0) << "the spikes at a pit's foot kill";
    RunFor(1.5f);
    EXPECT_EQ(Controller().PlayerTryLeft(), 2) << "and the hero comes back at the checkpoint for a life";
}

TEST_F(Traps, AStageOfAnotherModeKeepsNoTrapDamageOfTheStoryBeforeIt) {
    StartStory();
    // The value is static and outlives a stage. It has to be above 0 here, or the 0 expected after
    // the next start would prove nothing.
    ASSERT_GT(GameplayController::generalTrapDamage.value, 0);
    StartStage(GameMode::TestScene);
    EXPECT_EQ(GameplayController::generalTrapDamage.value, 0);
}

TEST_F(Traps, AFixedLaserWarnsBurnsAndRestsHurtingInEveryFrameOfItsBurnOnly) {
    StartStory();
    const auto laser = Template::Load("Stage/Traps/Laser").InstantiateAt({-5, 1});
    auto& trap = *laser->GetComponent<LazerTrap>();
    const auto& beam = *laser->Find("Beam")->GetComponent<LineView>();
    const struct {
        float at;  // seconds since it was made
        bool shown, burning;
    } phases[] = {{0.5f, true, false},  {1.5f, true, true},  {2.9f, true, true}, {3.5f, false, false},
                  {4.9f, false, false}, {5.5f, true, false}, {6.5f, true, true}};
    float now = 0;
    // The samples show a round of five seconds: 0.5 s and 5.5 s both warn with a thin beam that
    // does no harm, 1.5 s and 6.5 s both burn.
    for (const auto& [at, shown, burning] : phases) {
        // Stops 0.1 s short of the sample, so that the health compared below covers just the last
        // 0.1 s. For the row at 2.9 s that is 2.8 to 2.9 s, inside the burn.
        RunFor(at - now - 0.1f);
        const float before = Hp();
        RunFor(0.1f);
        now = at;
        EXPECT_EQ(beam.IsEnabled(), shown) << at << " s";
        EXPECT_EQ(trap.IsCastDamage(), burning) << at << " s";
        EXPECT_EQ(beam.Width(), burning ? 0.35f : 0.05f) << at << " s";
        if (burning) {
            // At 60 frames a second, 0.1 s is 6 frames of 2 damage each, so 12; the tolerance
            // allows for one frame more or less.
            EXPECT_NEAR(before - Hp(), 2 * std::round(0.1f / FRAME), 2) << at << " s: its own bite in every frame";
            EXPECT_NEAR(trap.HitPoint().x, GameplayController::hero->Transform().Position().x, 0.6f)
                << "stopped by him";
        } else {
            EXPECT_EQ(Hp(), before) << at << " s";
        }
    }
}

TEST_F(Traps, APausedGameIsNotBurnedByALaser) {
    StartStory();
    Template::Load("Stage/Traps/Laser").InstantiateAt({-5, 1});
    // Pauses in the middle of a burn, when the hero is losing health in every frame, so a laser
    // that ignored the pause would show at once.
    RunFor(1.5f);
    Controller().PauseGame();
    const float before = Hp();
    RunFor(1);
    EXPECT_GE(Hp(), before) << "healing over time, unbitten";
    Controller().KeepPlay();
    RunFor(0.2f);
    EXPECT_LT(Hp(), before) << "the burn goes on after the pause";
}

TEST_F(Traps, AMovingLaserTurnsAtEachEndOfItsPath) {
    StartStory();
    // The ends are given relative to the laser. Placed at x 30 they mean 20 and 30 in the world,
    // and they must stay there while the laser itself moves.
    WriteContent("templates/Rail",
                 "extends: Stage/Traps/MovingLaser\nchildren: {Left: {position: [-10, 0]}, Right: {position: [0, 0]}}");
    const auto laser = Template::Load("Rail").InstantiateAt({30, 5});
    const struct { float at, x; } path[] = {{2.5f, 25}, {5, 20}, {7.5f, 25}, {10, 30}, {12.5f, 25}};
    float now = 0;
    for (const auto& [at, x] : path) {
        RunFor(at - now);
        now = at;
        // The tolerance of 0.4 is the way covered in 0.2 s, which leaves room for a turn that
        // falls between frames.
        EXPECT_NEAR(laser->GetTransform().Position().x, x, 0.4f) << at << " s: 10 units at 2 a second, there and back";
    }
}

TEST_F(Traps, ABreakableStopsALaserUnhurtAndWithoutAFault) {
    StartStory();
    const auto vase = Template::Load("Stage/Pieces/Vase").InstantiateAt({-2, 0});
    const auto laser = Template::Load("Stage/Traps/Laser").InstantiateAt({-5, 0.5f});
    const float before = Hp();
    // At 2 s the laser is burning, so a beam that passed the vase would have cost the hero health
    // by now.
    RunFor(2);
    EXPECT_NEAR(laser->GetComponent<LazerTrap>()->HitPoint().x, -2.4f, 0.05f) << "the vase's near side";
    EXPECT_EQ(vase->GetComponent<BreakableObject>()->CurrentHealth(), 10);
    EXPECT_EQ(Hp(), before) << "the hero behind it is shielded";
}

TEST_F(Traps, LoopSpikesComeAndGoOnTheirOwnClock) {
    StartStory();
    WriteContent("templates/Late", "extends: Stage/Traps/LoopSpikes\nBayChongLoop: {delayActive: 1}");
    // Both traps stand well away from the hero, so only their clocks are tested.
    auto& loop = *Template::Load("Late").InstantiateAt({8, 0})->GetComponent<BayChongLoop>();
    auto& rising = *Template::Load("Stage/Traps/RisingSpikes").InstantiateAt({10, 0})->GetComponent<BayChongBonLoop>();
    const struct {
        float at;
        bool loopUp, risingBites;  // rising spikes start 0.5 s in and take 0.2 s to come up
    } cases[] = {{0.5f, false, false}, {0.8f, false, true},  {1.5f, true, true},
                 {2.6f, true, false},  {3.5f, false, false}, {4.9f, false, true},
                 {5.5f, true, true},   {7.5f, false, false}, {8.8f, false, true}};
    float now = 0;
    // Both repeat every four seconds: the samples at 1.5 s and 5.5 s agree, as do those at 3.5 s
    // and 7.5 s, and the rising spikes bite at 0.8 s and again at 8.8 s.
    for (const auto& [at, loopUp, risingBites] : cases) {
        RunFor(at - now);
        now = at;
        EXPECT_EQ(loop.IsUp(), loopUp) << at << " s";
        EXPECT_EQ(rising.IsBiting(), risingBites) << at << " s";
    }
}

TEST_F(Traps, ARowRisesBehindTheHeroAndARevivalTakesItBackToBeRaisedAnew) {
    StartStory();
    const auto start = Template::Load("Stage/Traps/SpikeRow").InstantiateAt({0, 0});
    auto& row = *start->GetComponent<TrapRow>();
    RunFor(0.1f);
    ASSERT_TRUE(row.IsActive()) << "the hero stands in it";
    RunFor(0.95f);
    EXPECT_EQ(row.Counter(), 1) << "the first spike a second after the contact";
    EXPECT_NEAR(row.Pieces().at(0)->GetTransform().Position().x, 1, 1e-4f);
    // Spikes follow the first at 0.2 s intervals, at about 1.0, 1.2 and 1.4 s after the contact,
    // so three stand by 1.45 s.
    RunFor(0.4f);
    EXPECT_EQ(row.Counter(), 3);
    GameplayController::onPlayerRevival.Raise(0);
    EXPECT_FALSE(row.IsActive());
    EXPECT_EQ(row.Counter(), 0);
    EXPECT_TRUE(row.Pieces().empty());

    // The hero has not moved, so only a new contact raises the row again.
    GameplayController::hero->Transform().SetPosition({-3, 0});
    RunFor(0.2f);
    GameplayController::hero->Transform().SetPosition({0, 0});
    RunFor(0.2f);
    ASSERT_TRUE(row.IsActive());
    // With the 0.2 s already run this makes 3.9 s since the hero came back. The fifteenth spike is
    // due at 1 + 14 * 0.2 = 3.8 s.
    RunFor(3.7f);
    EXPECT_EQ(row.Counter(), 15) << "all fifteen by 3.8 s after the contact";
    // The spikes stand one unit apart starting from x 1, so the fifteenth is at 15.
    EXPECT_NEAR(row.Pieces().back()->GetTransform().Position().x, 15, 1e-4f);
    RunFor(1);
    EXPECT_EQ(row.Counter(), 15) << "and no more";
}

TEST_F(Traps, ADartLauncherFiresASecondAfterEntryAndEveryTwoWhileTheHeroStays) {
    StartStory();
    const float third = std::trunc(MaxHp() / 3);
    Template::Load("Stage/Traps/DartLauncher").InstantiateAt({-6, 1});
    // The rows sample around each flight: the dart fired at 1 s has not arrived at 1.1 s but has
    // hit by 1.6 s, and the one fired at 3 s hits between 3.3 and 3.6 s.
    const struct { float at, lost; } bites[] = {{1.1f, 0}, {1.6f, third}, {3.3f, third}, {3.6f, 2 * third}};
    float now = 0;
    for (const auto& [at, lost] : bites) {
        RunFor(at - now);
        now = at;
        EXPECT_EQ(MaxHp() - Hp(), lost) << at << " s";
    }

    // Out of its sight before the first second is up: nothing flies.
    GameplayController::hero->Transform().SetPosition({12, 0});
    // Long enough for darts already in the air to be gone before the health is noted.
    RunFor(2.5f);
    const float before = Hp();
    GameplayController::hero->Transform().SetPosition({0, 0});
    // Less than the second that the launcher waits after an entry, so leaving now must call off
    // the shot.
    RunFor(0.6f);
    GameplayController::hero->Transform().SetPosition({12, 0});
    RunFor(3);
    EXPECT_GE(Hp(), before) << "healing over time, unbitten";
}

TEST_F(Traps, AFallingStoneBitesByItsOwnValueAndShattersOnlyOnTheGround) {
    StartStory();
    // Shared with the listener, which is added once and stays for both rounds; the loop sets the
    // count back to 0 instead of adding another listener.
    auto hits = std::make_shared<int>(0);
    HeroStats().AddOnHitListener({this, [hits](int) { ++*hits; }});
    // A damage of 0 written on the stone is its own value and does not fall back to the stage's,
    // and the hit is still reported although no health is lost.
    for (const float damage : {0.0f, 150.0f}) {
        *hits = 0;
        const float before = Hp();
        const std::string rock = "Rock" + std::to_string(static_cast<int>(damage));
        WriteContent("templates/" + rock,
                     "extends: Stage/Traps/FallingStone\nFallenStone: {trapDamage: " + std::to_string(damage) + "}");
        const auto copy = Template::Load(rock).Instantiate();
        auto& stone = *copy->GetComponent<FallenStone>();
        stone.FallFromPosition({0, 6});
        // After 0.8 s the stone has reached the hero but not yet the floor; by 1.3 s it has landed
        // and been switched off.
        RunFor(0.8f);
        EXPECT_EQ(*hits, 1) << damage << ": the hit is felt";
        EXPECT_EQ(before - Hp(), damage);
        EXPECT_TRUE(copy->IsActive()) << damage << ": it falls on through the hero";
        RunFor(0.5f);
        EXPECT_FALSE(copy->IsActive()) << damage << ": and breaks on the floor";
    }
}

}  // namespace
