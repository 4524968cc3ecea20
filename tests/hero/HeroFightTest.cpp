/*
 * Plays the hero with real keys and checks which states its sword combo, air hits and wall moves
 * lead through. Tests start from ReadyHero, which returns once the entrance is over and the hero
 * stands in Idle. Down and Up only queue a key, so frames must run before they show; Press runs
 * two frames itself. States are sampled by name between frames, and the timings place each key
 * inside or outside the moment being tested.
 */
#include <set>

#include "combat/movement/CharacterMovement.h"
#include "hero/HeroFixture.h"
#include "hero/skills/HeroLaunchAttack.h"
#include "hero/skills/HeroSkillManager.h"

using namespace Engine;

namespace HeroTest {
namespace {

class Fight : public HeroStage {
protected:
    /// The states the hero passes through while `frames` run, each once, in order.
    std::vector<std::string> StatesOver(HeroComponentManager& hero, float seconds) {
        // Starts with the state the hero is in now, before any frame runs. Only repeats in a row
        // are dropped, so a state that is entered again later is listed again.
        std::vector<std::string> seen{State(hero)};
        for (float t = 0; t < seconds; t += FRAME) {
            Step();
            if (State(hero) != seen.back()) seen.push_back(State(hero));
        }
        return seen;
    }
};

TEST_F(Fight, PressingAttackInTimeChainsTheSwordsFourHitsThenStands) {
    auto& hero = ReadyHero();
    std::vector<std::string> seen{State(hero)};
    for (int press = 0; press < 4; ++press) {
        Press(Key::K);
        // With the two frames of Press, this makes 16 frames between presses, which keeps each
        // press in time to chain the next hit.
        for (int i = 0; i < 14; ++i) {
            Step();
            if (State(hero) != seen.back()) seen.push_back(State(hero));
        }
    }
    const auto rest = StatesOver(hero, 1);
    // The first entry of `rest` is the state already at the end of `seen`, so it is skipped.
    seen.insert(seen.end(), rest.begin() + 1, rest.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"Idle", "SwordAttack1", "SwordAttack2", "SwordAttack3", "SwordAttack4",
                                              "Idle"}));
}

TEST_F(Fight, AHitWithoutAFollowingPressPlaysOutAndStands) {
    auto& hero = ReadyHero();
    Press(Key::K);
    EXPECT_EQ(State(hero), "SwordAttack1");
    EXPECT_EQ(StatesOver(hero, 1), (std::vector<std::string>{"SwordAttack1", "Idle"}));
}

TEST_F(Fight, HoldingAttackRunsTheComboAndStartsItOver) {
    auto& hero = ReadyHero();
    Down(Key::K);
    const auto seen = StatesOver(hero, 2.6f);
    Up(Key::K);
    // Guards the iterators below. Entry 0 is Idle and is skipped; the next five show the combo
    // wrapping round to its first hit, and anything after them is ignored.
    ASSERT_GE(seen.size(), 6u);
    EXPECT_EQ(
        std::vector(seen.begin() + 1, seen.begin() + 6),
        (std::vector<std::string>{"SwordAttack1", "SwordAttack2", "SwordAttack3", "SwordAttack4", "SwordAttack1"}));
}

TEST_F(Fight, AnAirHitHoldsTheHeroAndEveryWayOutOfItGivesGravityBack) {
    auto& hero = ReadyHero();
    // Read while standing, as the value that has to come back after the air hit.
    const float gravity = hero.Rigid2D().GravityScale();
    Press(Key::J);
    RunFor(0.3f);
    Press(Key::K);
    ASSERT_EQ(State(hero), "SwordAttack1");
    EXPECT_EQ(hero.Rigid2D().GravityScale(), 0) << "the hero hangs while it hits in the air";
    EXPECT_TRUE(RunUntil(hero, "AirAttackFall", 1));
    EXPECT_EQ(hero.Rigid2D().GravityScale(), gravity);
    EXPECT_TRUE(RunUntil(hero, "Idle", 2));

    // Leaving an air hit any other way, here straight to a stand, must not leave the hero floating.
    Press(Key::J);
    RunFor(0.3f);
    Press(Key::K);
    ASSERT_EQ(hero.Rigid2D().GravityScale(), 0);
    // Forces the change from outside, so that the normal way out through AirAttackFall cannot be
    // what restores gravity.
    hero.CharacterStateMachine().ChangeState("Idle");
    EXPECT_EQ(hero.Rigid2D().GravityScale(), gravity);
}

TEST_F(Fight, AMoveBeforeTheAllowMovePointIsIgnoredAndAfterItWalksOut) {
    auto& hero = ReadyHero();
    Press(Key::K);
    Down(Key::D);
    // D has been held since just after the hit began, and the hit still goes on.
    Step(3);
    EXPECT_EQ(State(hero), "SwordAttack1");
    // D is let go and pressed afresh, so the walk comes from a key pressed late in the hit and not
    // from the one held early.
    Up(Key::D);
    RunFor(0.3f);
    Press(Key::D);
    Down(Key::D);
    Step();
    EXPECT_EQ(State(hero), "Move");
}

TEST_F(Fight, AJumpPressedAgainstAWallLeapsOffIt) {
    auto& hero = ReadyHero();
    Down(Key::D);
    // The wall's face is at x = 8. Walking this long brings the hero up against it, and D stays
    // held through both jumps.
    RunFor(1.6f);
    ASSERT_GT(Position(hero).x, 7.0f) << "walked up to the wall";
    Press(Key::J);
    RunFor(0.2f);
    Press(Key::J);
    EXPECT_EQ(State(hero), "WallJump");
    EXPECT_EQ(hero.CharacterMovement().Direction(), -1) << "facing away from the wall";
    Up(Key::D);
    RunFor(0.3f);
    EXPECT_LT(Position(hero).x, 7.0f);
}

TEST_F(Fight, AFallAgainstAWallClingsThenSlidesDownIt) {
    auto& hero = ReadyHero();
    Down(Key::D);
    RunFor(1.6f);
    Press(Key::J);
    EXPECT_TRUE(RunUntil(hero, "SlideWall", 1.5f)) << "past the top of the jump";
    // The cling and the slide must both go on without the key towards the wall.
    Up(Key::D);
    RunFor(0.15f);
    EXPECT_NEAR(Velocity(hero).y, 0, 0.01) << "clinging";
    RunFor(0.5f);
    EXPECT_LT(Velocity(hero).y, -0.5f) << "sliding";
    EXPECT_TRUE(RunUntil(hero, "Idle", 4)) << "a slide that reaches the ground stands";
}

TEST_F(Fight, SkillsAndDartsDuringAWallJumpAreTurnedDownQuietly) {
    auto& hero = ReadyHero();
    Down(Key::D);
    RunFor(1.6f);
    Press(Key::J);
    RunFor(0.1f);
    Press(Key::J);
    ASSERT_EQ(State(hero), "WallJump");
    // The cast is unchecked, so it holds only while this hero's darts skill is a HeroLaunchAttack.
    const auto& darts = static_cast<HeroLaunchAttack&>(*hero.HeroSkillmanager().DartsSkill());
    const float gauge = darts.CurrentVolume();
    // A throw needs more than one dart in the gauge, so with this met the refusal must come from
    // the wall jump and not from an empty gauge.
    ASSERT_GT(gauge, 1) << "the walk charged the darts";
    Down(Key::L);
    Step();
    Up(Key::L);
    Down(Key::I);
    Step();
    Up(Key::I);
    EXPECT_EQ(State(hero), "WallJump");
    // At least, not equal: the gauge may go on filling during these frames, while a throw would
    // take a whole dart off it.
    EXPECT_GE(darts.CurrentVolume(), gauge) << "no dart was thrown";
    // And no error was logged, which would fail the test.
}

}  // namespace
}  // namespace HeroTest
