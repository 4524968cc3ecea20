/*
 * Checks a unit's movement part: walking and turning, jumping, facing, speeds, ground and wall
 * rays, velocity tweens and the gravity lock. The fixture lays a floor, and each test adds its own
 * units. Tick updates one unit directly, while Step and RunFor move the whole engine on; the tests
 * pick whichever the behaviour depends on, and some need both.
 */
#include "UnitFixture.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"

using namespace CombatTest;
using namespace Engine;

namespace {

class Movement : public UnitTest {
protected:
    Movement() { Spawn("extends: Floor"); }

    CharacterMovement& Move(CharacterComponenManager& unit) { return unit.CharacterMovement(); }
};

TEST_F(Movement, TurningKeepsAUnitWalkingAndStoppingKeepsItFalling) {
    auto& unit = AddUnit({0, 0});
    auto& move = Move(unit);
    move.SetDirection(1, true);
    Tick(unit);
    EXPECT_EQ(move.HorizontalVelocity(), 5);

    // The false does not stop the walk begun above. It leaves the switch as it was, so the next
    // tick walks at the same speed of 5 the other way.
    move.SetDirection(-1, false);
    EXPECT_TRUE(move.IsMoveOn()) << "turning never switches the walk off";
    Tick(unit);
    EXPECT_EQ(move.HorizontalVelocity(), -5);
    EXPECT_EQ(unit.Transform().Yaw(), -180);

    unit.Rigid2D().SetVelocity({3, -4});
    move.Stop();
    EXPECT_FALSE(move.IsMoveOn());
    // Stopping clears the sideways 3 but keeps the fall of -4, so a unit stopped in mid-air still
    // drops.
    EXPECT_EQ(unit.Rigid2D().Velocity(), Vec2(0, -4));
}

TEST_F(Movement, AJumpRisesAsHighHoweverFastTheUnitFell) {
    // Returns the upward speed 0.1 s into a jump. Jump itself clears the fall at once and keeps
    // the sideways 2; the rise comes with the following frames. Gravity is off so that it does not
    // blur the comparison, and the unit is destroyed so that the next call starts clean.
    const auto peak = [&](float fallSpeed) {
        auto& unit = AddUnit({0, 0}, "Body: {gravityScale: 0}");
        unit.Rigid2D().SetVelocity({2, fallSpeed});
        Move(unit).Jump();
        EXPECT_EQ(unit.Rigid2D().Velocity(), Vec2(2, 0));
        RunFor(0.1f);
        const float speed = Move(unit).VerticleVelocity();
        unit.Owner().DestroyNow();
        return speed;
    };
    EXPECT_GT(peak(0), 0);
    EXPECT_EQ(peak(-12), peak(0));
}

TEST_F(Movement, FacingFollowsTheYawAndTurnsTowardTargets) {
    auto& unit = AddUnit({0, 0});
    auto& move = Move(unit);
    const struct {
        float yaw;
        int direction;
    } yaws[] = {{0, 1}, {89, 1}, {90, -1}, {180, -1}, {-180, -1}, {300, 1}};
    for (const auto& [yaw, direction] : yaws) {
        unit.Transform().SetYaw(yaw);
        Tick(unit);
        EXPECT_EQ(move.Direction(), direction) << "yaw " << yaw;
    }

    const struct {
        float targetX;
        int direction;
    } targets[] = {{1, 1}, {0, -1}, {-1, -1}};
    const auto target = Spawn("{}");
    for (const auto& [x, direction] : targets) {
        // Facing the wrong way first makes sure that the result comes from the call and not from
        // the row before.
        move.SetDirection(-direction, false);
        move.FaceToTarget(Vec2(x, 5));
        EXPECT_EQ(move.Direction(), direction) << "position at " << x;
        move.SetDirection(-direction, false);
        target->GetTransform().SetPosition({x, 5});
        move.FaceToTarget(&target->GetTransform());
        EXPECT_EQ(move.Direction(), direction) << "transform at " << x;
    }
    // The cast picks the overload that takes a transform. The last row left the unit facing -1,
    // which must stay.
    move.FaceToTarget(static_cast<Transform*>(nullptr));
    EXPECT_EQ(move.Direction(), -1) << "a missing target changes nothing";
}

TEST_F(Movement, OnlyTheTwoSpeedNamesChangeTheSpeed) {
    auto& move = Move(AddUnit({0, 0}));
    EXPECT_EQ(move.CurrentSpeed(), 5) << "the walk speed from wake-up on";
    const struct {
        std::string_view name;
        float speed;
    } cases[] = {{"ChaseSpeed", 7}, {"Run", 7}, {"WalkSpeed", 5}, {"chasespeed", 5}};
    for (const auto& [name, speed] : cases) {
        move.ChangeSpeed(name);
        EXPECT_EQ(move.CurrentSpeed(), speed) << name;
    }
}

TEST_F(Movement, RaysFindTheGroundAndWallsAhead) {
    auto& unit = AddUnit({0, 0});
    auto& move = Move(unit);
    Step();
    Tick(unit);
    EXPECT_FALSE(move.IsInTheAir());
    EXPECT_FALSE(move.IsHitWall());
    // 100 is what the distance reads when no hard wall is found, so it must not be taken for a
    // measured one.
    EXPECT_EQ(move.DistanceToHardWall(), 100) << "no hard wall within 3 units";
    EXPECT_EQ(move.PositionOnGround(), Vec2(0, 0));

    Spawn("layer: HardBlock\nposition: [0.6, 0]\nTerrainCollider: {rows: ['#', '#']}");
    Step();
    Tick(unit);
    EXPECT_TRUE(move.IsHitHardWall());
    EXPECT_FALSE(move.IsHitSoftWall());
    EXPECT_NEAR(move.DistanceToHardWall(), 0.15f, 1e-4f);

    unit.Transform().SetPosition({200, 4});
    // Writing the transform does not by itself move what the rays see, so physics is brought up to
    // date before the tick casts them.
    Physics::SyncTransforms();
    Tick(unit);
    EXPECT_TRUE(move.IsInTheAir());
    // With no ground found below, the unit's own position is returned.
    EXPECT_EQ(move.PositionOnGround(), Vec2(200, 4)) << "over a pit deeper than 100 units";
}

TEST_F(Movement, ANewVelocityTweenReplacesOnlyItsOwnAxis) {
    auto& unit = AddUnit({0, 10}, "Body: {gravityScale: 0}");
    auto& move = Move(unit);
    // This tween would end at 10 after 1 s. It is replaced at 0.5 s and the check comes at 1.2 s,
    // so a leftover tween would show as a 10. The vertical one is left alone and has reached -5 by
    // then.
    move.MoveTweenHorizontal(0, 10, 1);
    move.MoveTweenVerticle(0, -5, 1);
    RunFor(0.5f);
    move.MoveTweenHorizontal(1, 1, 2);
    RunFor(0.7f);
    EXPECT_EQ(move.HorizontalVelocity(), 1) << "the replaced tween never reaches its end";
    EXPECT_EQ(move.VerticleVelocity(), -5) << "the other axis ran on to its end";
}

TEST_F(Movement, UnlockingGravityRestoresTheScaleOfWakeUp) {
    auto& unit = AddUnit({0, 0});
    auto& move = Move(unit);
    move.SetLockGravity(true);
    EXPECT_EQ(unit.Rigid2D().GravityScale(), 0);
    // Written while locked and dropped on unlocking: the scale returns to the 3 the unit woke
    // with, not to this 7.
    unit.Rigid2D().SetGravityScale(7);
    move.SetLockGravity(false);
    EXPECT_EQ(unit.Rigid2D().GravityScale(), 3);
}

}  // namespace
