/*
 * Follows a single orb from its launch to the fading of its blast. The hero is moved while the orb
 * flies, so its speed, its direction and the hero's health can be checked before the burst. The
 * order matters, because the health saved at the start is the mark for both the harmless flight
 * and the later hit.
 */
#include <glm/geometric.hpp>

#include "EnemyFixture.h"
#include "enemies/ranged/MageProjectile.h"
#include "engine/physics/Body.h"

using namespace EnemyTest;

namespace {

using MageOrb = EnemyStageTest;

Engine::Ref<XLQ::Enemies::MageProjectile> Orb() {
    for (const auto& orb : Engine::Scenes::FindComponents<XLQ::Enemies::MageProjectile>())
        if (orb->Owner().IsActive()) return orb;
    return nullptr;
}

TEST_F(MageOrb, HomesOnTheHeroWhereverHeGoesAndHurtsOnlyWhenItBursts) {
    StartStage();
    auto& hero = AddHero(-6);
    AddEnemy(0, "Mage");
    const float whole = Hp(hero);
    ASSERT_TRUE(RunUntil([&] { return bool(Orb()); }, 4));
    // The reference is kept, since Orb() skips inactive owners and could no longer find this orb
    // once it has faded.
    const auto orb = Orb();

    // The hero moves up a ledge's height away: the orb turns after him at its own pace.
    hero.Rigid2D().SetGravityScale(0);
    hero.Transform().SetPosition({-6, 3});
    Step(3);
    const auto velocity = orb->GetComponent<Engine::Body>()->Velocity();
    EXPECT_NEAR(glm::length(velocity), 4.5f, 0.05f);
    const auto aim = glm::normalize(hero.CenterPosition() - orb->GetTransform().Position());
    // A dot product of 0.98 allows about 11 degrees between flight and aim, because the orb turns
    // gradually.
    EXPECT_GT(glm::dot(glm::normalize(velocity), aim), 0.98f);
    EXPECT_EQ(Hp(hero), whole) << "harmless in flight";

    ASSERT_TRUE(RunUntil([&] { return Hp(hero) < whole; }, 2.5f)) << "the burst lands";
    EXPECT_LT(glm::length(orb->GetTransform().Position() - hero.CenterPosition()), 0.6f);
    RunFor(0.85f);
    EXPECT_FALSE(orb->Owner().IsActive()) << "the blast has faded";
    hero.Rigid2D().SetGravityScale(3.5f);
}

}  // namespace
