/*
 * Checks how a walking enemy chases, cuts, patrols and drops a target that is gone. The tests
 * place the hero by distance, since he both keeps the enemy awake and can be its target, and then
 * read its state, direction and speed. Some force a state or call the enemy's update directly, to
 * reach a moment that free running would not hit reliably.
 */
#include "EnemyFixture.h"
#include "combat/movement/CharacterMovement.h"
#include "engine/physics/Collider.h"

using namespace EnemyTest;

namespace {

using GroundEnemy = EnemyStageTest;

TEST_F(GroundEnemy, ChasesATargetLevelWithItAndStandsUnderOneAboveIt) {
    const struct {
        Engine::Vec2 hero;
        std::string state;
    } cases[] = {{{-5, 0}, "Chase"}, {{-1.2f, 3}, "Idle"}};
    StartStage();
    for (const auto& [at, state] : cases) {
        auto& hero = AddHero(at.x);
        // Without gravity the hero stays 3 units up for the whole run and does not drop to the
        // enemy's level.
        hero.Rigid2D().SetGravityScale(0);
        hero.Transform().SetPosition(at);
        auto& enemy = AddEnemy(0);
        RunFor(1.5f);
        EXPECT_EQ(State(enemy), state) << at.x;
        EXPECT_EQ(enemy.CharacterMovement().Direction(), -1) << "faces the target";
        // The same hero serves the next case, so his gravity is given back.
        hero.Rigid2D().SetGravityScale(3.5f);
        enemy.Owner().DestroyNow();
    }
}

TEST_F(GroundEnemy, RaisesItsSwordForAtLeastAThirdOfASecondBeforeTheCutLands) {
    StartStage();
    auto& hero = AddHero(-4);
    auto& enemy = AddEnemy(0);
    const auto blade = enemy.Owner().Find("Blade");
    const float whole = Hp(hero);
    // -1 stands for not seen yet. Each time is set once, at its first frame, and the loop ends
    // with the first hurt or after 6 s.
    float attackAt = -1, hitAt = -1, bladeAt = -1, time = 0;
    for (; time < 6 && hitAt < 0; time += FRAME) {
        Step();
        if (attackAt < 0 && State(enemy) == "Attack") attackAt = time;
        if (bladeAt < 0 && blade->IsActive()) bladeAt = time;
        if (Hp(hero) < whole) hitAt = time;
    }
    ASSERT_GE(attackAt, 0) << "it came close and cut";
    ASSERT_GE(hitAt, 0) << "the cut landed";
    EXPECT_GE(bladeAt - attackAt, 0.3f) << "announced by the raised sword";
    EXPECT_NEAR(bladeAt - attackAt, 0.54f, 0.04f) << "the box opens as the drawn sword comes down";
    // The hurt must follow the opening of the box within two frames, so it is this cut that
    // landed.
    EXPECT_LE(hitAt - bladeAt, FRAME * 2);
    RunFor(0.2f);
    EXPECT_FALSE(blade->IsActive()) << "the box is short-lived";
}

TEST_F(GroundEnemy, PatrolsAwayFromAWallAndStopsAtAnEdge) {
    StartStage();
    AddHero(-15);
    // A wall two cells high from x = 2, only 0.6 to the right of the enemy below.
    Spawn("layer: HardBlock\nposition: [2, 0]\nTerrainCollider: {rows: ['#', '#']}");
    // Facing the wall, close by: its walk turns it round.
    auto& enemy = AddEnemy(1.4f, "Ronin", true);
    Step(3);
    enemy.CharacterStateMachine().ChangeState("Idle");
    ASSERT_TRUE(RunUntil([&] { return State(enemy) == "Move"; }, 3.2f));
    Step(2);
    EXPECT_EQ(enemy.CharacterMovement().Direction(), -1) << "turned from the wall";
    EXPECT_LT(enemy.Rigid2D().Velocity().x, 0);

    // Walking right toward the floor's end at x 40: it stops before it falls.
    auto& walker = AddEnemy(38.5f, "Ronin", true);
    // From -15 the hero would be 53.5 units away and the walker would sleep. At 30 he is 8.5 off:
    // near enough to wake it, just outside its sight of 8.
    GameplayController::hero->Transform().SetPosition({30, 0});
    Step(3);
    walker.CharacterStateMachine().ChangeState("Move");
    walker.CharacterMovement().MoveForward();
    ASSERT_TRUE(RunUntil([&] { return State(walker) == "Idle"; }, 2));
    EXPECT_LT(X(walker), 40) << "on the ground";
    EXPECT_NEAR(walker.Rigid2D().Velocity().x, 0, 0.01f);
}

TEST_F(GroundEnemy, NeverFacesOrChasesATargetThatIsGone) {
    const struct {
        const char* state;
        bool destroyed;
    } cases[] = {{"Idle", true}, {"Move", true}, {"Chase", true}, {"Idle", false}, {"Move", false}, {"Chase", false}};
    for (const auto& [state, destroyed] : cases) {
        // The stage is loaded for each case, because the later three kill its hero.
        StartStage();
        // A target that is removed leaves the stage's hero behind the enemy, out of its sight, to keep it awake; one
        // that dies is the hero himself.
        AddHero(destroyed ? 14 : -5);
        auto& target = destroyed ? AddTarget(-5) : *GameplayController::hero;
        auto& enemy = AddEnemy(0);
        Step(3);
        // Without a target in sight first, the checks below would pass without testing anything.
        ASSERT_TRUE(enemy.SkillManager().IsOpponentInTheSight());
        enemy.CharacterStateMachine().ChangeState(state);
        // Between two of the enemy's ticks, while its sight still holds the target: the target is removed, or dies.
        if (destroyed) {
            target.Owner().DestroyNow();
        } else {
            target.StatManager().GetDamaged({.value = XLQ::Combat::Damage::oneHit});
        }
        enemy.OnUpdate(FRAME);
        // The errors are taken right after the tick, so they include what it reported on meeting
        // the lost target.
        EXPECT_TRUE(TakeErrors().empty()) << state;
        EXPECT_NE(State(enemy), "Chase") << state;
        RunFor(1);
        EXPECT_FALSE(enemy.SkillManager().IsOpponentInTheSight()) << state;
        enemy.Owner().DestroyNow();
    }
}

}  // namespace
