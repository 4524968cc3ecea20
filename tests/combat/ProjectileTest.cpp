/*
 * Launches pooled projectiles at crates and walls and checks their flight, lifetime, impacts and
 * return to the pool. Take is the way in: it picks or writes a template, draws a copy from the
 * pool and binds it to the noting skill, and the test then calls Launch, which switches the copy
 * on. Strikes are read from the skill and wall effects from Sparks. Outside a stage no frame
 * counts a projectile's life down, so those tests either call OnUpdate themselves or let physics
 * end the flight.
 */
#include "HitFixture.h"
#include "combat/NotImplemented.h"
#include "combat/hits/Projectile.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "core/pooling/ObjectPooler.h"
#include "engine/physics/Body.h"

using namespace Engine;
using XLQ::Combat::NotImplementedError;
using XLQ::Combat::Projectile;
using XLQ::Common::Pooling::ObjectPooler;
using XLQ::Common::Pooling::ObjectPoolItem;

namespace {

class Projectiles : public HitTest {
protected:
    Projectiles() {
        // The effect switches itself off after 1 s, so a test has to count sparks before that.
        WriteContent("templates/Spark", "TimedAutoDisable: {timeLife: 1}");
        WriteContent("templates/Arrow", R"(
active: false
layer: AllyAttacker
Body: {gravityScale: 0}
CircleCollider: {radius: 0.2, trigger: true}
Projectile: {visual: Visual, fxHitBlockItem: Spark}
children:
  Visual: {}
)");
    }

    /// A copy from the pool, bound to the skill, with its template's settings changed by `setup`.
    Ref<Projectile> Take(std::string_view changes = "") {
        // Each set of changes gets a numbered template of its own, so that differing settings do
        // not share a name. Without changes the item of the last call is kept, whichever template
        // it held, which is what lets the pool hand the same copy out again.
        if (!changes.empty()) {
            WriteContent("templates/Arrow" + std::to_string(++variants),
                         "extends: Arrow\nProjectile: " + std::string(changes));
            item = {Template::Load("Arrow" + std::to_string(variants))};
        } else if (!item.poolItem) {
            item = {Template::Load("Arrow")};
        }
        const auto copy = ObjectPooler::Instance().GetPooledObject(item);
        auto projectile = copy->GetComponent<Projectile>();
        projectile->Init(skill);
        return projectile;
    }

    // Looks for names that start with Spark, so a suffix on a copy's name does no harm. Sparks
    // that have switched themselves off are not counted.
    int Sparks() {
        int shown = 0;
        for (int i = 0; i < Scenes::Active().RootCount(); ++i)
            if (Scenes::Active().Root(i).Name().starts_with("Spark") && Scenes::Active().Root(i).IsActive()) ++shown;
        return shown;
    }

    ObjectPoolItem item;
    int variants = 0;
};

TEST_F(Projectiles, FliesAtItsSpeedWhateverTheDirectionsLength) {
    const auto arrow = Take();
    arrow->Launch({1, 2}, {3, 4}, 10, -1);
    EXPECT_TRUE(arrow->Owner().IsActive());
    EXPECT_EQ(arrow->GetTransform().Position(), Vec2(1, 2));
    // The direction (3, 4) has length 5, so at speed 10 the velocity is (6, 8). LaunchDir still
    // returns the direction as it was given.
    EXPECT_EQ(arrow->LaunchDir(), Vec2(3, 4));
    EXPECT_NEAR(arrow->Rigid2d().Velocity().x, 6, 1e-4f);
    EXPECT_NEAR(arrow->Rigid2d().Velocity().y, 8, 1e-4f);

    RunFor(1);
    // The tolerance of 0.3 allows for a few physics steps more or less at speed 10.
    EXPECT_NEAR(glm::length(arrow->GetTransform().Position() - Vec2(1, 2)), 10, 0.3f);
    EXPECT_TRUE(arrow->Owner().IsActive()) << "outside a stage nothing counts its life down";
}

TEST_F(Projectiles, ExpiresOnTheTickThatUsesUpItsLife) {
    const struct {
        float life;
        int ticksAlive;  ///< Of 0.25 s; -1 is for ever.
    } cases[] = {{1, 3}, {0.3f, 1}, {-1, -1}, {0, -1}};
    for (const auto& [life, ticksAlive] : cases) {
        const auto arrow = Take();
        arrow->Launch({0, 20}, {1, 0}, 1, life);
        int ticks = 0;
        // The limit of 10 ticks ends the loop for projectiles that live for ever.
        while (arrow->Owner().IsActive() && ticks < 10) {
            arrow->OnUpdate(0.25f);
            if (arrow->Owner().IsActive()) ++ticks;
        }
        EXPECT_EQ(ticks, ticksAlive < 0 ? 10 : ticksAlive) << "life " << life;
        // Puts away the ones that did not expire, so the next row does not start with a live arrow
        // around.
        arrow->DisableObject();
    }
}

TEST_F(Projectiles, StopsAtWhatItStrikesAndGoesBackToThePool) {
    const auto crate = Place({3, 0});
    const auto arrow = Take();
    arrow->Launch({0, 0}, {1, 0}, 10, 5);
    // The crate's near side is at 2.5 and the arrow's radius is 0.2, so they meet at about x 2.3,
    // or 0.23 s, well within this time.
    RunFor(0.5f);
    ASSERT_EQ(skill->targets.size(), 1u);
    EXPECT_EQ(skill->targets[0], crate->GetComponent<Crate>().Get());
    EXPECT_FALSE(arrow->Owner().IsActive()) << "without a delay it vanishes on the contact";
    EXPECT_EQ(Sparks(), 0) << "a target shows no block effect";

    const auto again = Take();
    EXPECT_EQ(again, arrow) << "the pool hands the same copy out again";
    // Comes from the other side at the crate it struck before. The strike must count again, so a
    // launch may not remember the targets of the previous flight.
    again->Launch({10, 0}, {-1, 0}, 10, 5);
    RunFor(1);
    EXPECT_EQ(skill->targets.size(), 2u) << "a reused copy strikes from its new start";
}

TEST_F(Projectiles, AWallShowsTheBlockEffectAndAStuckProjectileHurtsNoOneMore) {
    Place({3, 0}, false);
    const auto arrow = Take("{delayDisable: 0.5}");
    arrow->Launch({0, 0}, {1, 0}, 10, 5);
    // The arrow meets the wall after about 0.23 s and waits 0.5 s from there. It is therefore
    // still there at 0.4 s and at 0.5 s, and gone by 1 s.
    RunFor(0.4f);
    EXPECT_EQ(Sparks(), 1);
    EXPECT_TRUE(arrow->Owner().IsActive());
    EXPECT_EQ(arrow->Rigid2d().Velocity(), Vec2(0, 0)) << "it stops and waits";

    Place(arrow->GetTransform().Position());
    RunFor(0.1f);
    EXPECT_TRUE(skill->targets.empty()) << "a crate pushed onto a stuck arrow is not hurt";
    RunFor(0.5f);
    EXPECT_FALSE(arrow->Owner().IsActive());
}

TEST_F(Projectiles, OneThatLivesOnImpactStrikesEachTargetOnceAndCrossesWalls) {
    Place({2, 0});
    Place({4, 0}, false);
    Place({6, 0});
    const auto bolt = Take("{isAliveOnImpact: true}");
    bolt->Launch({0, 0}, {1, 0}, 10, 5);
    // The wall is met at about 0.33 s, so its spark, which lasts 1 s, is still showing at 1.2 s.
    // By then the bolt has passed the second crate too.
    RunFor(1.2f);
    EXPECT_EQ(skill->targets.size(), 2u);
    EXPECT_EQ(Sparks(), 1);
    EXPECT_TRUE(bolt->Owner().IsActive());
}

TEST_F(Projectiles, InAStageItsLifeRunsOutWithTheFrames) {
    WriteContent("scenes/TestScene", "{}");
    // The mode has to be set before the Gameplay scene is loaded, so that the stage comes up with
    // the test scene written above.
    ConfigAssetRegistry::GameplayConfig()->SetGameMode(GameMode::TestScene);
    Scenes::Load("Gameplay");
    RunFor(0.7f);
    const auto arrow = Take();
    // Launched high up and slowly, so that the flight meets nothing and only its life of 0.5 s can
    // end it: it is there after 0.45 s and gone after 0.55.
    arrow->Launch({0, 50}, {1, 0}, 1, 0.5f);
    RunFor(0.45f);
    EXPECT_TRUE(arrow->Owner().IsActive());
    RunFor(0.1f);
    EXPECT_FALSE(arrow->Owner().IsActive());
}

TEST_F(Projectiles, TurnsItsVisualToTheSideItFlies) {
    const struct {
        std::string_view settings;
        Vec2 direction;
        float yaw;
    } cases[] = {
        {"{isLookHorizontal: true}", {-1, 0}, 180},
        {"{isLookHorizontal: true}", {0, 1}, 0},
        {"{isLookHorizontal: true, isLookVerticle: true}", {-1, 0}, 0},
        {"{}", {-1, 0}, 0},
    };
    // The visual is turned by 180 only when the flight goes left and isLookHorizontal is set
    // alone. Straight up counts as right, and adding isLookVerticle leaves the yaw at 0.
    for (const auto& [settings, direction, yaw] : cases) {
        const auto arrow = Take(settings);
        arrow->Launch({0, 30}, direction, 1, 1);
        EXPECT_EQ(arrow->Owner().Find("Visual")->GetTransform().Yaw(), yaw) << settings << " " << direction.x;
        arrow->DisableObject();
    }
}

TEST_F(Projectiles, RefusesALaunchWithoutItsNumbers) {
    const auto arrow = Take();
    // These calls carry no values and throw instead of falling back on defaults, and the copy must
    // stay inactive afterwards.
    EXPECT_THROW(arrow->Launch(), NotImplementedError);
    EXPECT_THROW(arrow->Destroyed(), NotImplementedError);
    EXPECT_THROW(arrow->Blocked(), NotImplementedError);
    EXPECT_FALSE(arrow->Owner().IsActive());
}

TEST_F(Projectiles, LooksAlongADirection) {
    const auto arrow = Take();
    arrow->LookDirection({0, 2});
    EXPECT_NEAR(arrow->GetTransform().LocalRotation(), 90, 1e-3f);
    // The point lies one left and one down from the arrow, which gives -135 degrees, not 225.
    arrow->LookAtPos(arrow->GetTransform().Position() + Vec2(-1, -1));
    EXPECT_NEAR(arrow->GetTransform().LocalRotation(), -135, 1e-3f);
}

}  // namespace
