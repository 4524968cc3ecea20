/*
 * Checks what the enemies have in common: sleeping by distance from the hero, sight, the choice
 * and cooldown of attacks, stats by level, the health bar and death. A test starts the stage,
 * places the hero, spawns an enemy and runs a few frames before it looks, because sleep, sight and
 * stats are settled by the enemy's own updates. Distances matter throughout: a hero nearer than 20
 * units keeps an enemy awake, and one beyond its sight of 8 leaves it to patrol. Where a loop
 * reuses one stage, it destroys its enemy before the next case.
 */
#include "EnemyFixture.h"
#include "combat/skills/CharacterSkill.h"
#include "data/enemies/CharacterStatConfig.h"
#include "data/enemies/EnemyCollection.h"
#include "enemies/unit/EnemyComponentManager.h"
#include "enemies/unit/EnemySkillManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/content/Content.h"
#include "stage/GameplayTemplates.h"
#include "stage/hud/StatusBar.h"
#include "support/TowerScene.h"

using namespace EnemyTest;

namespace {

using EnemyUnit = EnemyStageTest;

TEST_F(EnemyUnit, SleepsFromTwentyUnitsOffTheHeroAndRunsInsideThem) {
    // The limit itself counts as far: 19.99 is awake, 20 asleep.
    const struct {
        float distance;
        bool asleep;
    } cases[] = {{19.99f, false}, {20, true}, {26, true}};
    StartStage();
    for (const auto& [distance, asleep] : cases) {
        AddHero(-10);
        auto& enemy = AddEnemy(-10 + distance);
        Step(3);
        EXPECT_EQ(enemy.IsSleeping(), asleep) << distance;
        // Its idle lasts at most 3 s; a sleeping one's idle does not count the time.
        RunFor(3.1f);
        // The waking case has the hero 19.99 units off, beyond the enemy's sight, so its idle ends
        // in a walk and not in a chase.
        EXPECT_EQ(State(enemy), asleep ? "Idle" : "Move") << distance;
        enemy.Owner().DestroyNow();
    }
}

TEST_F(EnemyUnit, SleepsWithoutAHeroAndWakesWithTheVelocityItHad) {
    StartStage();
    // Keeps the hero at hand while the stage's pointer to him is null. It must be put back before
    // AddHero, which follows that pointer. The check in between is an EXPECT, so a failure there
    // still reaches the line that restores it.
    const auto hero = GameplayController::hero;
    GameplayController::hero = nullptr;
    auto& enemy = AddEnemy(0);
    Step(3);
    EXPECT_TRUE(enemy.IsSleeping()) << "no hero";

    GameplayController::hero = hero;
    // At 12 units the hero is near enough to wake the enemy but out of its sight, so it does not
    // turn from walking to chasing.
    AddHero(-12);
    Step(2);
    ASSERT_FALSE(enemy.IsSleeping());
    enemy.CharacterStateMachine().ChangeState("Move");
    enemy.CharacterMovement().SetDirection(1, true);
    Step(2);
    const float speed = enemy.Rigid2D().Velocity().x;
    ASSERT_GT(speed, 1);

    hero->Transform().SetPosition({-40, 0});
    Step(3);
    EXPECT_TRUE(enemy.IsSleeping());
    EXPECT_EQ(enemy.Rigid2D().Velocity().x, 0) << "the body stands";
    EXPECT_FALSE(enemy.GetComponent<Engine::Skeleton>()->IsEnabled()) << "the pose is frozen";
    // Taken once it sleeps, so the second that follows measures drift during sleep alone.
    const float x = X(enemy);
    RunFor(1);
    EXPECT_NEAR(X(enemy), x, 0.01f);
    EXPECT_EQ(State(enemy), "Move") << "its walk's timer stands still";

    // Again inside 20 and outside 8: the enemy wakes without a target that would change its speed,
    // which lets the old velocity be compared.
    hero->Transform().SetPosition({X(enemy) - 10, 0});
    Step();
    EXPECT_FALSE(enemy.IsSleeping());
    EXPECT_TRUE(enemy.GetComponent<Engine::Skeleton>()->IsEnabled());
    EXPECT_FLOAT_EQ(enemy.Rigid2D().Velocity().x, speed) << "as it was";
}

TEST_F(EnemyUnit, SeesAllAroundWithinItsSightAndTwentyUnitsInTheTower) {
    // The same 9 units are out of sight with the usual radius of 8 and in sight with the tower's
    // 20; 7.5 and 19.5 lie just inside each radius.
    const struct {
        GameMode mode;
        float behind;
        bool seen;
    } cases[] = {{GameMode::TestScene, 7.5f, true},
                 {GameMode::TestScene, 9, false},
                 {GameMode::Tower, 9, true},
                 {GameMode::Tower, 19.5f, true}};
    // Written before the loop, since StartStage may load this scene for the tower cases.
    WriteContent("scenes/Tower", BARE_TOWER_SCENE);
    for (const auto& [mode, behind, seen] : cases) {
        StartStage(mode);
        // Facing away from the hero, who stands behind it.
        AddHero(0);
        // It faces right at x = `behind` with the hero at 0, so a sight that looked forward alone
        // would miss him.
        auto& enemy = AddEnemy(behind, "Ronin", true);
        Step(3);
        EXPECT_EQ(enemy.SkillManager().IsOpponentInTheSight(), seen) << behind;
        EXPECT_EQ(bool(enemy.SkillManager().CurrentTarget()), seen) << behind;
        EXPECT_FLOAT_EQ(static_cast<XLQ::Enemies::EnemySkillManager&>(enemy.SkillManager()).SightRadius(),
                        mode == GameMode::Tower ? 20.0f : 8.0f);
        enemy.Owner().DestroyNow();
    }
}

TEST_F(EnemyUnit, ChoosesItsFirstAttackAndWaitsItsDelayAfterEachSkill) {
    StartStage();
    AddHero(0);
    auto& enemy = AddEnemy(1.5f);
    auto& skills = enemy.SkillManager();
    const auto first = skills.CharacterAttacks().at(0);
    ASSERT_TRUE(RunUntil([&] { return State(enemy) == "Attack"; }, 3));

    ASSERT_TRUE(RunUntil([&] { return State(enemy) != "Attack"; }, 2));
    EXPECT_EQ(State(enemy), "Idle") << "the wait after the attack has not passed";
    EXPECT_EQ(skills.SelectedSkill(), first);
    EXPECT_FALSE(skills.IsAvailableToCast());
    // The cooldown runs from the start of the cut, so the cut's own length uses up part of it.
    // This check, 0.9 s after the cut, falls inside the 2.3 s as long as the cut takes less than
    // 1.4 s.
    RunFor(0.9f);
    EXPECT_FALSE(skills.IsAvailableToCast()) << "cooling down: 2.3 s from the cut's start";
    ASSERT_TRUE(RunUntil([&] { return State(enemy) == "Attack"; }, 2)) << "cuts again once ready";
}

TEST_F(EnemyUnit, TakesItsStatsFromItsRecordAtItsLevel) {
    const auto& record = *Engine::Content::Load<CharacterStatConfig>("config/CharacterStatConfig/Ronin");
    ASSERT_EQ(record.Id(), 0) << "the ronin's template is the first in the stage's list";
    StartStage();
    for (const int level : {1, 5, 6, 12}) {
        // The level is given in the spawn text, so it is known before the first step, after which
        // the stats are compared.
        auto& enemy =
            AddEnemy(0, "Ronin", false, "CharacterStatManager: {spawnedLevel: " + std::to_string(level) + "}");
        Step();
        const XLQ::Combat::Stats expected = record.GetStatsOnLevel(level);
        EXPECT_FLOAT_EQ(enemy.StatManager().OriginStats().hp, expected.hp) << level;
        EXPECT_FLOAT_EQ(enemy.StatManager().OriginStats().atk, expected.atk) << level;
        EXPECT_FLOAT_EQ(enemy.StatManager().OriginStats().def, expected.def) << level;
        EXPECT_FLOAT_EQ(Hp(enemy), expected.hp) << "starts whole";
        // The first attack carries the whole attack value, with no factor of its own.
        EXPECT_FLOAT_EQ(enemy.SkillManager().CharacterAttacks().at(0)->SkillDamage().value, expected.atk)
            << "the cut hits with the level's attack";
        enemy.Owner().DestroyNow();
    }
    // Without a level of its own it takes the stage's.
    auto& enemy = AddEnemy(0);
    Step();
    EXPECT_EQ(enemy.StatManager().SpawnedLevel(), XLQ::Gameplay::GameplayManager::Instance()->GetEnemySpawnLevel());
}

TEST_F(EnemyUnit, ShowsAHealthBarFromItsFirstHurtUntilTheBarLetsItGo) {
    StartStage();
    AddHero(-6);
    auto& enemy = static_cast<XLQ::Enemies::EnemyComponentManager&>(AddEnemy(0));
    RunFor(1);
    EXPECT_FALSE(enemy.StatusBar()) << "never hurt";

    enemy.StatManager().GetDamaged({.value = 200});
    // A handle of the test's own, so that the bar can still be looked at after the enemy has let
    // go of it.
    const auto bar = enemy.StatusBar();
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->Owner().IsActive());
    // Just past the bar's 5 s, counted from the blow above.
    RunFor(5.2f);
    EXPECT_FALSE(enemy.StatusBar()) << "the bar left 5 s after the blow";
    EXPECT_FALSE(bar->Owner().IsActive());

    enemy.StatManager().GetDamaged({.value = 200});
    EXPECT_TRUE(enemy.StatusBar()) << "a fresh one for the next blow";
}

TEST_F(EnemyUnit, EachTemplateInTheStagesListFightsWithTheRecordOfItsId) {
    const auto& templates = *ConfigAssetRegistry::GameplayTemplates();
    StartStage();
    for (const auto& record : ConfigAssetRegistry::EnemyCollection()->Enemies()) {
        if (record->Tier() > 3) continue;  // The mini-boss and bosses are placed by their own kits.
        const auto object = templates.GetEnemyTemplate(record->Id()).InstantiateAt({0, 30});
        auto& enemy = Unit(object);
        // The level is set before the first step, which is when the stats are expected to be in
        // place.
        enemy.StatManager().SetSpawnedLevel(4);
        Step();
        // The template is looked up by the record's id, so one listed under the wrong id shows up
        // as health that differs from its record.
        EXPECT_FLOAT_EQ(enemy.StatManager().OriginStats().hp, record->GetStatsOnLevel(4).hp) << record->Name();
        object->DestroyNow();
    }
}

TEST_F(EnemyUnit, EveryKindFallsLeavingItsLootToTheStageAndIsPutAway) {
    StartStage();
    AddHero(-6);
    for (const char* kind : {"Ronin", "Wolf", "Mosquito", "Brute", "Lancer", "GhostSkull", "Mage", "Archer"}) {
        auto& enemy = AddEnemy(0, kind);
        Step(3);
        enemy.StatManager().GetDamaged({.value = XLQ::Combat::Damage::oneHit});
        // No frame runs between the blow and this check: the death state is entered within
        // GetDamaged.
        EXPECT_EQ(State(enemy), "Die") << kind;
        // Put away means switched off, not destroyed, which is why the object is still there to be
        // destroyed below.
        EXPECT_TRUE(RunUntil([&] { return !enemy.Owner().IsActive(); }, 2)) << kind;
        enemy.Owner().DestroyNow();
    }
}

TEST_F(EnemyUnit, DiesHandingItsLootOnAndIsPutAwayStandingWhenItsFallEnds) {
    StartStage();
    AddHero(-6);
    auto& enemy = AddEnemy(0);
    int deaths = 0;
    // The listener holds a reference to the local count, so the count has to outlive the blow that
    // raises it.
    enemy.OnDead().Add(this, [&](CharacterComponenManager&) { ++deaths; });
    Step(3);
    // Its loot goes to the stage's loot controller, which ignores it on the playground.
    enemy.StatManager().GetDamaged({.value = XLQ::Combat::Damage::oneHit});
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(State(enemy), "Die");
    EXPECT_FALSE(enemy.IsReady());

    auto& skeleton = *enemy.GetComponent<Engine::Skeleton>();
    RunFor(0.9f);
    EXPECT_TRUE(enemy.Owner().IsActive()) << "still falling";
    // The two runs straddle the moment of putting away: 1.2 - 0.1 = 1.1 s lies between 0.9 and 0.9
    // + 0.4 = 1.3 s.
    RunFor(0.4f);
    EXPECT_FALSE(enemy.Owner().IsActive()) << "put away 0.1 s before the 1.2 s fall ends";
    EXPECT_EQ(skeleton.GetTrack(0).GetClip(), nullptr) << "back in its setup pose";
}

}  // namespace
