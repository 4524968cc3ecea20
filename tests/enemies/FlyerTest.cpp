/*
 * Follows a flying enemy through its patrol, its chase and the loss of its target. Each test
 * spawns it in the air, with the hero or a target placed so that it is awake and either unseen or
 * in sight, and then reads its state and position frame by frame.
 */
#include <glm/geometric.hpp>

#include "EnemyFixture.h"

using namespace EnemyTest;

namespace {

using Flyer = EnemyStageTest;

TEST_F(Flyer, PatrolsItsRoundOfPointsFromWhereItBecameReady) {
    StartStage();
    AddHero(-8);
    // Its anchors stand 3 units either side of it: the round is 3, 9, 3, ...
    auto& stinger = Unit(Spawn("extends: Enemies/Mosquito\nposition: [6, 3]"));
    std::vector<float> reached;
    for (float t = 0; t < 16 && reached.size() < 3; t += FRAME) {
        // The state is read before and after the step, so a point is recorded in the very frame in
        // which the flight turns to idling.
        const bool moving = State(stinger) == "Move";
        Step();
        if (moving && State(stinger) == "Idle") reached.push_back(X(stinger));
    }
    ASSERT_EQ(reached.size(), 3u);
    EXPECT_NEAR(reached[0], 3, 0.3f);
    EXPECT_NEAR(reached[1], 9, 0.3f);
    EXPECT_NEAR(reached[2], 3, 0.3f);
    EXPECT_NEAR(stinger.Transform().Position().y, 3, 0.3f) << "it keeps its height; nothing pulls it down";
}

TEST_F(Flyer, FliesStraightAtTheTargetsCentreAndStingsAfterRearingBack) {
    StartStage();
    auto& hero = AddHero(0);
    auto& stinger = Unit(Spawn("extends: Enemies/Mosquito\nposition: [4, 3]\nyaw: 180"));
    const float whole = Hp(hero);
    ASSERT_TRUE(RunUntil([&] { return State(stinger) == "Chase"; }, 3));
    const Engine::Vec2 from = stinger.Transform().Position();
    Step(10);
    const Engine::Vec2 way = glm::normalize(stinger.Transform().Position() - from);
    const Engine::Vec2 aim = glm::normalize(hero.CenterPosition() - from);
    // Both are unit vectors, so the dot product is the cosine of the angle between them; 0.98
    // allows about 11 degrees.
    EXPECT_NEAR(glm::dot(way, aim), 1, 0.02f) << "straight at the centre";

    ASSERT_TRUE(RunUntil([&] { return State(stinger) == "Attack"; }, 3));
    RunFor(0.3f);
    EXPECT_EQ(Hp(hero), whole) << "still rearing back";
    // With the 0.3 s above, the stab has to land between 0.3 and 0.7 s after the attack begins.
    ASSERT_TRUE(RunUntil([&] { return Hp(hero) < whole; }, 0.4f)) << "the stab lands";
}

TEST_F(Flyer, NeverChasesATargetThatIsGone) {
    StartStage();
    AddHero(14);
    auto& target = AddTarget(-3);
    auto& stinger = Unit(Spawn("extends: Enemies/Mosquito\nposition: [1, 1]\nyaw: 180"));
    Step(3);
    ASSERT_TRUE(stinger.SkillManager().IsOpponentInTheSight());
    stinger.CharacterStateMachine().ChangeState("Chase");
    target.Owner().DestroyNow();
    // Ticks the enemy by hand, right after the target is destroyed, so that it meets the loss
    // while chasing.
    stinger.OnUpdate(FRAME);
    EXPECT_EQ(State(stinger), "Idle");
    EXPECT_EQ(stinger.Rigid2D().Velocity(), Engine::Vec2(0)) << "hovers";
}

}  // namespace
