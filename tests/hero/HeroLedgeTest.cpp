#include "combat/unit/CharacterBody.h"
#include "engine/physics/BoxCollider.h"
#include "hero/HeroFixture.h"

using namespace Engine;

namespace HeroTest {
namespace {

/// A floor with a block four units high from x = 4 to 6, whose ledge the hero can grab coming from the left, and a
/// spring at x = -6.
class Ledges : public HeroStage {
protected:
    Ledges() {
        WriteLevel(R"(
Floor:
  layer: HardBlock
  position: [-20, -1]
  TerrainCollider: {rows: ["########################################"]}
Block:
  layer: HardBlock
  position: [4, 0]
  TerrainCollider: {rows: ["##", "##", "##", "##"]}
Ledge:
  extends: Stage/Pieces/LedgeRight
  position: [3.5, 3]
Spring:
  extends: Stage/Pieces/Trampoline
  position: [-6, 0]
)");
    }
};

TEST_F(Ledges, AJumpAtALedgeClimbsOntoIt) {
    auto& hero = ReadyHero();
    Down(Key::D);
    RunFor(0.8f);
    ASSERT_EQ(State(hero), "Move") << "up against the block";
    Down(Key::J);
    Step();
    Up(Key::J);
    ASSERT_TRUE(RunUntil(hero, "Climb", 1));
    EXPECT_FALSE(hero.CharacterBody().HardBody()->IsEnabled()) << "it passes through the corner";
    EXPECT_TRUE(RunUntil(hero, "Move", 1)) << "on along the ledge, with right held";
    EXPECT_TRUE(hero.CharacterBody().HardBody()->IsEnabled());
    Up(Key::D);
    RunFor(0.3f);
    EXPECT_NEAR(Position(hero).y, 4, 0.1) << "on top of the block";
}

TEST_F(Ledges, ASpringThrowsTheHeroHighAndItLandsAgain) {
    auto& hero = ReadyHero();
    Down(Key::A);
    ASSERT_TRUE(RunUntil(hero, "ForceJump", 2));
    Up(Key::A);
    float top = 0;
    for (float t = 0; t < 1.5f; t += FRAME) {
        Step();
        top = std::max(top, Position(hero).y);
    }
    EXPECT_GT(top, 5);
    EXPECT_TRUE(RunUntil(hero, "Idle", 3));
}

}  // namespace
}  // namespace HeroTest

namespace HeroTest {
namespace {

/// A spring drum on the floor at x = 4.5 with a wall in the very next cell, as at the foot of a rock that no jump
/// tops, and a second drum at x = -6.5 on open ground.
class DrumAtAWall : public HeroStage {
protected:
    DrumAtAWall() {
        WriteLevel(R"(
Floor:
  layer: HardBlock
  position: [-20, -1]
  TerrainCollider: {rows: ["########################################"]}
Rock:
  layer: HardBlock
  position: [5, 0]
  TerrainCollider: {rows: ["##", "##", "##", "##", "##", "##", "##", "##", "##", "##", "##", "##"]}
Drum:
  extends: Stage/Pieces/Trampoline
  position: [4.5, 0]
OpenDrum:
  extends: Stage/Pieces/Trampoline
  position: [-6.5, 0]
)");
    }
};

TEST_F(DrumAtAWall, WalkingIntoADrumThrowsTheHeroWhetherAWallIsBehindItOrNot) {
    for (const auto& [key, side] : {std::pair{Key::D, "against the wall"}, std::pair{Key::A, "on open ground"}}) {
        SCOPED_TRACE(side);
        auto& hero = ReadyHero();
        Down(key);
        EXPECT_TRUE(RunUntil(hero, "ForceJump", 2)) << "still " << State(hero) << " at x " << Position(hero).x;
        Up(key);
        float top = 0;
        for (float t = 0; t < 1; t += FRAME) {
            Step();
            top = std::max(top, Position(hero).y);
        }
        EXPECT_GT(top, 5);
    }
}

}  // namespace
}  // namespace HeroTest
