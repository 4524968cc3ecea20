/*
 * Times the brute's throw from the frame its attack begins, then checks the axe's flight and its
 * hit. The checks at 0.5 s and 0.6 s enclose the moment of release.
 */
#include "EnemyFixture.h"
#include "combat/hits/Projectile.h"

using namespace EnemyTest;

namespace {

using Thrower = EnemyStageTest;

TEST_F(Thrower, ThrowsItsAxeStraightAheadAfterDrawingItBack) {
    StartStage();
    auto& hero = AddHero(-6);
    auto& brute = AddEnemy(0, "Brute");
    const float whole = Hp(hero);
    ASSERT_TRUE(RunUntil([&] { return State(brute) == "Attack"; }, 4));
    EXPECT_LE(std::abs(X(brute)), 1.5f) << "throws from afar: it closed in only to 7 units";

    // The axe leaves the hand 0.55 s in, flying along the brute's facing at the hand's height.
    RunFor(0.5f);
    // No filter for active owners is needed here: before the first throw not even an idle
    // projectile exists.
    EXPECT_TRUE(Engine::Scenes::FindComponents<XLQ::Combat::Projectile>().empty()) << "still drawn back";
    RunFor(0.1f);
    const auto axes = Engine::Scenes::FindComponents<XLQ::Combat::Projectile>();
    ASSERT_EQ(axes.size(), 1u);
    EXPECT_LT(axes[0]->Rigid2d().Velocity().x, -11);
    EXPECT_NEAR(axes[0]->Rigid2d().Velocity().y, 0, 0.01f);
    ASSERT_TRUE(RunUntil([&] { return Hp(hero) < whole; }, 0.6f)) << "it strikes the hero";
}

}  // namespace
