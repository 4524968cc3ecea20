/*
 * Checks that a hovering skull enemy patrols around its new place when it is used again, and that
 * its two attacks fire as they should. Shots are counted by looking for active projectiles in the
 * scene after each step.
 */
#include "EnemyFixture.h"
#include "combat/hits/Projectile.h"
#include "combat/skills/CharacterSkill.h"

using namespace EnemyTest;

namespace {

using GhostSkull = EnemyStageTest;

std::vector<Engine::Ref<XLQ::Combat::Projectile>> Shots() {
    std::vector<Engine::Ref<XLQ::Combat::Projectile>> flying;
    for (const auto& shot : Engine::Scenes::FindComponents<XLQ::Combat::Projectile>())
        if (shot->Owner().IsActive()) flying.push_back(shot);
    return flying;
}

TEST_F(GhostSkull, ASkullSpawnedAgainElsewherePatrolsWhereItNowIs) {
    StartStage();
    // Both places, -10 and 10, are 10 units from him along the ground, so the skull is kept awake
    // before and after the move.
    AddHero(0);
    auto& skull = Unit(Spawn("extends: Enemies/GhostSkull\nposition: [-10, 4]"));
    Step(3);
    skull.StatManager().GetDamaged({.value = XLQ::Combat::Damage::oneHit});
    ASSERT_TRUE(RunUntil([&] { return !skull.Owner().IsActive(); }, 2));

    // As the stage's pool does: placed, switched on and readied again.
    skull.Transform().SetPosition({10, 4});
    skull.Owner().SetActive(true);
    skull.Revival();
    ASSERT_TRUE(RunUntil([&] { return State(skull) == "Move"; }, 3.5f));
    ASSERT_TRUE(RunUntil([&] { return State(skull) == "Idle"; }, 4));
    // Stops near 7.5 and 12.5 both pass. A round still centred on -10 would stop 17.5 or 22.5 away
    // and fail.
    EXPECT_NEAR(std::abs(X(skull) - 10), 2.5f, 0.3f) << "at one of the points around its new place";
    EXPECT_NEAR(skull.Transform().Position().y, 4, 0.3f);
}

TEST_F(GhostSkull, SpitsAtItsTargetAndItsVolleyFiresAShotForEachSlotAtHalfHeat) {
    StartStage();
    auto& hero = AddHero(-4);
    auto& skull = Unit(Spawn("extends: Enemies/GhostSkull\nposition: [0, 3]\nyaw: 180"));
    auto& skills = skull.SkillManager();
    auto& spit = *skills.CharacterAttacks().at(0);
    auto& volley = *skills.CharacterSkills().at(0);
    EXPECT_FLOAT_EQ(volley.SkillDamage().value, spit.SkillDamage().value / 2);

    // The volley is chosen first while it is ready.
    ASSERT_TRUE(RunUntil([&] { return State(skull) == "Attack2"; }, 3));
    int most = 0;
    for (float t = 0; t < 1.5f; t += FRAME) {
        Step();
        // Keeps the largest number in the air at one time, not a total, so the three shots must
        // overlap in flight.
        most = std::max(most, int(Shots().size()));
    }
    EXPECT_EQ(most, 3);

    ASSERT_TRUE(RunUntil([&] { return State(skull) == "Attack1"; }, 4)) << "then the single spit";
    ASSERT_TRUE(RunUntil([&] { return !Shots().empty(); }, 0.6f));
    // The wait above ended on a shot in flight and no frame has run since, so the list is not
    // empty here.
    const auto velocity = Shots().front()->Rigid2d().Velocity();
    const auto aim = hero.CenterPosition() - skull.Owner().Find("Mouth")->GetTransform().Position();
    // Comparing slopes leaves the shot's speed out of the check.
    EXPECT_NEAR(velocity.y / velocity.x, aim.y / aim.x, 0.05f) << "at the hero's centre";
}

}  // namespace
