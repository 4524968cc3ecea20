/*
 * Checks when the archer looses its arrow and along which line, once with the hero within its
 * sight line's reach and once beyond it. In both tests the arrow's velocity is compared with the
 * line from the object "Nock" to the hero's centre. That is done as soon as an arrow appears,
 * while the hero still stands where he was aimed at.
 */
#include <glm/geometric.hpp>

#include "EnemyFixture.h"
#include "combat/hits/Projectile.h"
#include "enemies/ranged/SniperAttack.h"

using namespace EnemyTest;

namespace {

using Sniper = EnemyStageTest;

// Inactive projectiles are left out, so an empty result means that nothing is in flight.
std::vector<Engine::Ref<XLQ::Combat::Projectile>> Arrows() {
    std::vector<Engine::Ref<XLQ::Combat::Projectile>> flying;
    for (const auto& shot : Engine::Scenes::FindComponents<XLQ::Combat::Projectile>())
        if (shot->Owner().IsActive()) flying.push_back(shot);
    return flying;
}

TEST_F(Sniper, WaitsHalfItsCooldownOnFirstSightThenShootsAlongItsLineAndAimsAgain) {
    StartStage();
    auto& hero = AddHero(-6);
    auto& archer = AddEnemy(0, "Archer");
    ASSERT_TRUE(RunUntil([&] { return State(archer) == "Attack"; }, 1));
    // Half of 2.6 s, then the 0.37 s draw.
    RunFor(1.55f);
    // The wait and the draw add up to 1.67 s. Nothing may fly at 1.55 s, and an arrow must be out
    // by 1.85 s.
    EXPECT_TRUE(Arrows().empty());
    ASSERT_TRUE(RunUntil([&] { return !Arrows().empty(); }, 0.3f));
    const auto velocity = Arrows().front()->Rigid2d().Velocity();
    const auto line = hero.CenterPosition() - archer.Owner().Find("Nock")->GetTransform().Position();
    EXPECT_GT(glm::dot(glm::normalize(velocity), glm::normalize(line)), 0.99f);
    EXPECT_NEAR(glm::length(velocity), 16, 0.1f);
    RunFor(0.8f);
    EXPECT_EQ(State(archer), "Attack") << "it keeps its watch";
    // The cast relies on the sniper's attack being the first in the manager's list.
    EXPECT_TRUE(
        static_cast<XLQ::Enemies::SniperAttack&>(*archer.SkillManager().CharacterAttacks().at(0)).IsLookingAtTarget());
}

TEST_F(Sniper, ShootsAtItsTargetWhenItsSightLineMeetsNothingWithinReach) {
    StartStage();
    // In sight, but farther than the line is cast.
    auto& hero = AddHero(-9);
    hero.Rigid2D().SetGravityScale(0);
    hero.Transform().SetPosition({-9, 2});
    // The line is cast only 4 units while the hero is 9 away, so it cannot supply a point to aim
    // at.
    auto& archer = AddEnemy(0, "Archer", false, "children:\n  Attack:\n    SniperAttack: {horizontalRange: 4}");
    ASSERT_TRUE(RunUntil([&] { return !Arrows().empty(); }, 3));
    const auto velocity = Arrows().front()->Rigid2d().Velocity();
    const auto line = hero.CenterPosition() - archer.Owner().Find("Nock")->GetTransform().Position();
    EXPECT_GT(glm::dot(glm::normalize(velocity), glm::normalize(line)), 0.99f) << "not at a stale point";
    hero.Rigid2D().SetGravityScale(3.5f);
}

}  // namespace
