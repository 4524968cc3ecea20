/*
 * Measures the wolf's lunge frame by frame, from the crouch through the leap to the closing of its
 * jaws, and checks that a floor's edge holds it back. The first test waits for the wolf to attack
 * by itself, while the second forces the attack at the edge.
 */
#include "EnemyFixture.h"
#include "combat/skills/CharacterSkill.h"

using namespace EnemyTest;

namespace {

using WolfLunge = EnemyStageTest;

TEST_F(WolfLunge, CrouchesThenLeapsABodyLengthWithItsJawsOpenAndBitesTwiceAsHard) {
    StartStage();
    auto& hero = AddHero(-3);
    auto& wolf = AddEnemy(0, "Wolf");
    const auto jaws = wolf.Owner().Find("Jaws");
    auto& lunge = *wolf.SkillManager().CharacterAttacks().at(0);
    EXPECT_FLOAT_EQ(lunge.SkillDamage().value, 2 * wolf.StatManager().CurrentStats().atk);

    ASSERT_TRUE(RunUntil([&] { return State(wolf) == "Attack"; }, 3));
    const float start = X(wolf), whole = Hp(hero);
    // A value of -1 means not yet seen. A bite that never comes therefore stays below the opening
    // time and fails the later comparison.
    float opened = -1, closed = -1, bitten = -1;
    for (float t = 0; t < 1.2f; t += FRAME) {
        Step();
        if (opened < 0 && jaws->IsActive()) opened = t;
        if (opened >= 0 && closed < 0 && !jaws->IsActive()) closed = t;
        if (bitten < 0 && Hp(hero) < whole) bitten = t;
        if (opened < 0) {
            EXPECT_NEAR(X(wolf), start, 0.01f) << "crouching at " << t;
        }
    }
    EXPECT_NEAR(opened, 0.52f, 0.04f) << "announced by the crouch";
    EXPECT_NEAR(closed, 0.79f, 0.04f) << "closed as it lands";
    EXPECT_GE(bitten, opened);
    // The wolf moves at 6 units a second while the jaws are open, from 0.52 s to 0.79 s, which
    // makes 1.62 units.
    EXPECT_NEAR(start - X(wolf), 6 * 0.27f, 0.3f) << "a body length and more";
}

TEST_F(WolfLunge, NeverLeapsOverAnEdge) {
    StartStage();
    // Facing the floor's end at x = 40, half a metre from it.
    auto& wolf = AddEnemy(39, "Wolf", true);
    AddHero(30);
    Step(3);
    wolf.CharacterStateMachine().ChangeState("Attack");
    RunFor(1.2f);
    EXPECT_LT(X(wolf), 40) << "still on the ground";
    // Height is checked as well, since a wolf that had slipped off would be falling.
    EXPECT_GT(wolf.Transform().Position().y, -0.1f);
}

}  // namespace
