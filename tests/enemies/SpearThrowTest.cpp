#include <cmath>

#include "EnemyFixture.h"
#include "enemies/ranged/SkullSpear.h"
#include "engine/physics/Body.h"

using namespace EnemyTest;

namespace {

using SpearThrow = EnemyStageTest;

/// The one spear in flight or stuck, or none.
Engine::Ref<XLQ::Enemies::SkullSpear> Spear() {
    for (const auto& spear : Engine::Scenes::FindComponents<XLQ::Enemies::SkullSpear>())
        if (spear->Owner().IsActive()) return spear;
    return nullptr;
}

TEST_F(SpearThrow, ThrowsHarderTheFartherTheMarkButNeverAsIfNearerThanThreeUnits) {
    // With the template's push of 55 a unit on a body of mass 1, a step of 0.02 s gives 1.1 units a second a unit.
    const struct { float hero, speed; } cases[] = {{-6, 6 * 1.1f}, {-1, 3 * 1.1f}};
    for (const auto& [at, speed] : cases) {
        StartStage();
        AddHero(at);
        auto& lancer = AddEnemy(0, "Lancer");
        ASSERT_TRUE(RunUntil([&] { return bool(Spear()); }, 4)) << at;
        Step(2);
        const auto velocity = Spear()->GetComponent<Engine::Body>()->Velocity();
        EXPECT_NEAR(velocity.x, -speed, 0.35f) << at;
        EXPECT_GT(velocity.y, 3) << "thrown upward in an arc";
        lancer.Owner().DestroyNow();
    }
}

TEST_F(SpearThrow, AMissedSpearSticksInTheGroundForASecondHarmlessly) {
    StartStage();
    auto& hero = AddHero(-6);
    AddEnemy(0, "Lancer");
    ASSERT_TRUE(RunUntil([&] { return bool(Spear()); }, 4));
    // The hero steps aside as it flies.
    hero.Transform().SetPosition({-16, 0});
    const float whole = Hp(hero);
    ASSERT_TRUE(
        RunUntil([&] { return Spear()->GetComponent<Engine::Body>()->Kind() == Engine::BodyKind::Kinematic; }, 2));
    const auto spear = Spear();
    EXPECT_LT(spear->GetTransform().Position().x, -3);
    RunFor(0.9f);
    EXPECT_TRUE(spear->Owner().IsActive()) << "still stuck";
    RunFor(0.2f);
    EXPECT_FALSE(spear->Owner().IsActive());
    EXPECT_EQ(Hp(hero), whole);
}

}  // namespace
