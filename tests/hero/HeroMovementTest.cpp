/*
 * Drives a hero with key presses and simulated time, then checks the state, position and velocity
 * that come out. A test takes its hero from ReadyHero, or from StartStage where the entrance
 * itself matters, and alternates input with Step, RunFor or RunUntil, since a held key shows in
 * the state only after a frame has run. Tests that loop over cases end a pass with Restart, so
 * that the next one begins afresh. The tests of a won stage raise the game-over event directly
 * instead of playing to the end.
 */
#include <algorithm>

#include "combat/movement/CharacterAnimation.h"
#include "hero/HeroFixture.h"
#include "hero/HeroMovement.h"

using namespace Engine;

namespace HeroTest {
namespace {

using Moves = HeroStage;

TEST_F(Moves, TheHeroEntersThenStandsWithItsFirstWeaponInHand) {
    auto& hero = StartStage();
    EXPECT_EQ(State(hero), "Intro");
    EXPECT_EQ(hero.HeroGearManager().SelectedWeaponParams().weaponType, WeaponType::Sword);
    ASSERT_TRUE(hero.HeroGearManager().WeaponModel(WeaponType::Sword));
    EXPECT_TRUE(RunUntil(hero, "Idle", 2));
    EXPECT_NEAR(Position(hero).y, 0, 0.05);
}

TEST_F(Moves, HoldingADirectionWalksThatWayAndLettingGoStands) {
    auto& hero = ReadyHero();
    Down(Key::D);
    Step();
    EXPECT_EQ(State(hero), "Move") << "a press shows on the next frame";
    RunFor(0.4f);
    EXPECT_NEAR(Velocity(hero).x, hero.CharacterMovement().WalkSpeed(), 0.01);

    // D goes up and A goes down before the same frame, so the hero turns round without a frame in
    // which no direction is held.
    Up(Key::D);
    Down(Key::A);
    Step();
    EXPECT_EQ(hero.CharacterMovement().Direction(), -1);
    Up(Key::A);
    Step();
    EXPECT_EQ(State(hero), "Idle");
    RunFor(0.1f);
    EXPECT_NEAR(Velocity(hero).x, 0, 0.01);
}

TEST_F(Moves, AJumpRisesAsHighAtAnyFrameRate) {
    std::vector<float> heights;
    for (const float frame : {1.0f / 30, 1.0f / 55, 1.0f / 144}) {
        auto& hero = ReadyHero();
        const float ground = Position(hero).y;
        Press(Key::J);
        float top = ground;
        // The height is sampled after each frame, so a peak between two frames is missed by a
        // little, most at 1/30 s. The 0.1 tolerance between the slowest and the fastest rate below
        // leaves room for that.
        for (float t = 0; t < 1.2f; t += frame) {
            runtime->Step(frame);
            top = std::max(top, Position(hero).y);
        }
        heights.push_back(top - ground);
        EXPECT_EQ(State(hero), "Idle") << "landed at 1/" << 1 / frame << " s";
        Restart();
    }
    EXPECT_NEAR(heights[0], heights[2], 0.1f);
    EXPECT_GT(heights[1], 3.0f);
    EXPECT_LT(heights[1], 3.8f);
}

TEST_F(Moves, ASecondJumpInTheAirButNoThird) {
    auto& hero = ReadyHero();
    Press(Key::J);
    RunFor(0.3f);
    Press(Key::J);
    EXPECT_EQ(State(hero), "DoubleJump");
    RunFor(0.2f);
    Press(Key::J);
    EXPECT_TRUE(State(hero) == "DoubleJump" || State(hero) == "DoubleJumpFall");
    // A single jump stays under 3.8 units in the test above, so a height over 4 can only come from
    // the second one.
    EXPECT_GT(Position(hero).y, 4.0f);
    EXPECT_TRUE(RunUntil(hero, "Idle", 3));
}

TEST_F(Moves, ADashRunsLevelAndIsReadyAgainASecondAfterItBegan) {
    auto& hero = ReadyHero();
    const float start = Position(hero).x;
    Press(Key::U);
    EXPECT_EQ(State(hero), "Dash");
    EXPECT_FALSE(hero.CharacterMovement().IsDashAvailable());
    RunFor(0.5f);
    EXPECT_EQ(State(hero), "Idle");
    EXPECT_GT(Position(hero).x - start, 5.0f);
    EXPECT_NEAR(Position(hero).y, 0, 0.05) << "level, on the ground";

    // The wait counts from the start of the dash, and a refused press does not renew it: the press
    // at 0.5 s fails, the one at about 1.0 s works, though only half a second has passed since the
    // refusal.
    Press(Key::U);
    EXPECT_EQ(State(hero), "Idle") << "0.5 s after a dash the next is not ready";
    RunFor(0.5f);
    Press(Key::U);
    EXPECT_EQ(State(hero), "Dash");
}

}  // namespace
}  // namespace HeroTest

namespace HeroTest {
namespace {

TEST_F(Moves, AWonStageSendsAStandingHeroOffItsWayAndHidesItThreeSecondsLater) {
    const struct {
        int direction;
        const char* state;
        float towardX;
    } cases[] = {{1, "Move", 1}, {-1, "Move", -1}, {0, "Victory", 1}};
    for (const auto& [direction, state, towardX] : cases) {
        auto& hero = ReadyHero();
        const float x = Position(hero).x;
        XLQ::Gameplay::GameplayController::onGameOver.Raise(true, direction);
        Step();
        EXPECT_EQ(State(hero), state) << "direction " << direction;
        RunFor(1);
        // Multiplying by towardX lets one check serve both ways: a hero that went from 0 to -2
        // with towardX -1 gives 2, which is over 1. Direction 0 has a state of its own but still
        // leaves to the right.
        EXPECT_GT((Position(hero).x - x) * towardX, 1) << "direction " << direction;
        EXPECT_TRUE(hero.Owner().IsActive());
        RunFor(2.1f);
        EXPECT_FALSE(hero.Owner().IsActive()) << "direction " << direction;
        Restart();
    }
}

}  // namespace
}  // namespace HeroTest

namespace HeroTest {
namespace {

TEST_F(Moves, TenSecondsOfStandingBringTheFidgetAndAFlinchDoesNotRestartThem) {
    auto& hero = ReadyHero();
    RunFor(5);
    hero.CharacterStateMachine().OnHit(1);
    EXPECT_EQ(State(hero), "Idle");
    // 5 s and 5.2 s make 10.2 s of standing. Had the flinch restarted the count, only 5.2 s would
    // have passed and the hero would still be in Idle.
    RunFor(5.2f);
    EXPECT_EQ(State(hero), "Relax");
    EXPECT_TRUE(RunUntil(hero, "Idle", 4)) << "back to standing once the fidget has played";
}

}  // namespace
}  // namespace HeroTest

namespace HeroTest {
namespace {

TEST_F(Moves, KataLandsFromAJumpIntoARunOfHerOwn) {
    const struct {
        int heroId;
        WeaponType weapon;
        int landingHash;
    } cases[] = {{0, WeaponType::Sword, XLQ::Combat::CharacterAnimation::Hashes().moveHash},
                 {1, WeaponType::Claw, XLQ::Combat::CharacterAnimation::Hashes().fallMoveHash}};
    for (const auto& [heroId, weapon, landingHash] : cases) {
        auto& hero = ReadyHero(Loadout(heroId, {{weapon, 0, 0, 1}}));
        Press(Key::J);
        ASSERT_TRUE(RunUntil(hero, "JumpFall", 1));
        Down(Key::D);
        // Both heroes land in the same Move state, so only the hash of the playing clip can tell
        // their runs apart.
        ASSERT_TRUE(RunUntil(hero, "Move", 2)) << "hero " << heroId;
        EXPECT_EQ(hero.CharacterAnimation().PlayingHashAnim(), landingHash) << "hero " << heroId;
        Up(Key::D);
        Restart();
    }
}

}  // namespace
}  // namespace HeroTest

namespace HeroTest {
namespace {

// Away from the story the keys reach the hero on after a win, even once it is hidden: a hero hidden mid-dash, whose
// dash is ready again by then, heeds no dash, skill or other key.
TEST_F(Moves, AHeroHiddenAfterAWinTakesNoMoreCommands) {
    for (const int direction : {0, 1}) {
        auto& hero = ReadyHero();
        XLQ::Gameplay::GameplayController::onGameOver.Raise(true, direction);
        RunFor(2.9f);
        // The dash starts at 2.9 s and the hero is hidden at 3 s, in the middle of it. The further
        // 1.5 s outlast the one-second wait of the dash, so a dash that is not ready cannot be why
        // the keys do nothing.
        Press(Key::U);
        RunFor(0.2f);
        ASSERT_FALSE(hero.Owner().IsActive());
        RunFor(1.5f);
        for (const Key key : {Key::U, Key::I, Key::K, Key::J, Key::L}) Press(key);
        RunFor(0.5f);
        EXPECT_FALSE(hero.Owner().IsActive());
        Restart();
    }
}

}  // namespace
}  // namespace HeroTest
