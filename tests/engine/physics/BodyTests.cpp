/*
 * Drives bodies over floors, seams, walls and platforms and checks how far, how fast and how
 * smoothly they move. The fixture is used under a second name so that these tests form a suite of
 * their own. Physics advances in fixed steps of 0.02 s while frames last about 1/55 s, so forces
 * are judged per step and drawn positions per frame.
 */
#include "PhysicsTest.h"

using namespace Engine;
using Bodies = PhysicsTest;

TEST_F(Bodies, AForceActsForOneStep) {
    SpawnFloor();
    const auto unit = SpawnUnit();
    const struct { float gravityScale, height; } cases[] = {{2, 3.55f}, {3, 2.33f}};
    for (const auto& [gravityScale, height] : cases) {
        unit->SetGravityScale(gravityScale);
        // This second lets the unit land and rest again, also after the previous case, so that
        // ground is a true starting height.
        RunFor(1);
        const float ground = unit->GetTransform().Position().y;
        // The force is added once and not repeated in the loop. If it lasted beyond one step, the
        // unit would rise far above the expected height.
        unit->AddForce({0, 600});
        float top = ground;
        for (int frame = 0; frame < 55; ++frame) {
            Step();
            top = std::max(top, unit->GetTransform().Position().y);
        }
        EXPECT_NEAR(top - ground, height, 0.01f) << "gravity scale " << gravityScale;
    }
}

TEST_F(Bodies, RunsTwoHundredUnitsOverTiledTerrainWithoutASnag) {
    // The ragged underside cuts the ground into many blocks, whose seams must not be felt on top.
    CellGrid cells(220, 3);
    for (int x = 0; x < cells.Width(); ++x)
        for (int y = x % 3; y < 3; ++y) cells.SetSolid(x, y);
    Spawn("{layer: 8, position: [-10, -3], TerrainCollider: {}}")->GetComponent<TerrainCollider>()->SetCells(cells);
    const auto unit = SpawnUnit();
    RunFor(0.5f);

    for (const float speed : {7.0f, -20.0f}) {
        unit->SetVelocity({speed, 0});
        const float start = unit->GetTransform().Position().x;
        // The second run starts where the first ended and goes back, so both stay above the
        // ground, which reaches from -10 to 210. The speed is set once per run, so any snag or
        // drag would show.
        while (std::abs(unit->GetTransform().Position().x - start) < 200) {
            Step();
            ASSERT_NEAR(unit->Velocity().x, speed, 1e-3) << "at " << unit->GetTransform().Position().x;
            ASSERT_NEAR(unit->GetTransform().Position().y, 0.015f, 0.01f);
        }
    }
}

TEST_F(Bodies, ABevelledBoxCrossesTheSeamsBetweenSeparateBlocks) {
    for (int x = 0; x < 60; ++x) Spawn(fmt::format("{{layer: 8, position: [{}, -0.5], BoxCollider: {{}}}}", x));
    const auto unit = Spawn("{layer: 14, position: [0, 2], Body: {gravityScale: 3}, BoxCollider: {bevel: 0.05}}");
    const auto body = unit->GetComponent<Body>();
    for (int frame = 0; frame < 550; ++frame) {
        // Only the horizontal speed is renewed; keeping the vertical part lets gravity hold the
        // box down.
        body->SetVelocity({5, body->Velocity().y});
        Step();
        // The first second is left out, as the box is still dropping from y = 2. At rest its
        // centre is near 0.5, so 0.56 leaves no room for a hop at a seam.
        if (frame > 55) {
            ASSERT_LT(unit->GetTransform().Position().y, 0.56f);
        }
    }
    EXPECT_NEAR(unit->GetTransform().Position().x, 50, 0.5f);
}

TEST_F(Bodies, TheWallsOfACaveStopADashEvenWhenMirrored) {
    // Turned by yaw 180, the eight columns run from x = 4 to -4, which puts the inner walls at 3
    // and -3. At speed 50 the unit covers a whole wall's thickness in one step and must still stop
    // at 2.6.
    Spawn(R"({layer: 8, position: [4, -1], yaw: 180, TerrainCollider: {rows: [
        '########', '#......#', '#......#', '#......#', '########']}})");
    const auto unit = SpawnUnit();
    for (const float side : {1.0f, -1.0f}) {
        unit->SetVelocity({50 * side, 0});
        RunFor(0.5f);
        EXPECT_NEAR(unit->GetTransform().Position().x, 2.6f * side, 0.03f);
    }
}

TEST_F(Bodies, ChangesKindInPlayAndComesBackFromThePoolAtRest) {
    const auto block = Spawn("{Body: {kind: Kinematic, mass: 4}, BoxCollider: {}}");
    const auto body = block->GetComponent<Body>();
    RunFor(0.5f);
    EXPECT_EQ(block->GetTransform().Position(), Vec2(0));

    body->SetKind(BodyKind::Dynamic);
    body->AddForce({400, 0});
    RunFor(1);
    // 400 on a mass of 4 is an acceleration of 100, which over one step of 0.02 s gives a speed of
    // 2.
    EXPECT_NEAR(body->Velocity().x, 2, 1e-4);
    EXPECT_NEAR(body->Velocity().y, -9.81f, 0.25f);

    block->SetActive(false);
    // Kind and position change while the block is inactive. It must come back with neither its old
    // speed nor a drawn position blended from the old place.
    body->SetKind(BodyKind::Kinematic);
    block->GetTransform().SetPosition({3, 3});
    block->SetActive(true);
    RunFor(0.5f);
    EXPECT_EQ(block->GetTransform().DrawPosition(), Vec2(3, 3));
}

TEST_F(Bodies, APlatformCarriesItsRider) {
    const auto platform = Spawn(
        "{layer: 8, position: [0, -0.5], Body: {kind: Kinematic, carriesRiders: true}, BoxCollider: {size: [3, 1]}}");
    const auto unit = SpawnUnit();
    RunFor(0.5f);
    platform->GetComponent<Body>()->SetVelocity({1.5f, 0.5f});
    RunFor(4);
    EXPECT_NEAR(unit->GetTransform().Position().x, platform->GetTransform().Position().x, 0.05f);
    // The platform's top starts at 0 and rises at 0.5 for 4 s, so the rider's feet end at 2.
    EXPECT_NEAR(unit->GetTransform().Position().y, 2, 0.05f);
}

TEST_F(Bodies, IsDrawnAtAnEvenPaceBetweenSteps) {
    const auto runner = Spawn("Body: {kind: Kinematic, velocity: [11, 0]}");
    Step(3);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = runner->GetTransform().DrawPosition().x;
        Step();
        // Some frames contain no physics step, so an even pace of about 0.2 a frame needs
        // positions blended between steps.
        EXPECT_NEAR(runner->GetTransform().DrawPosition().x - before, 11 * FRAME, 1e-3) << "frame " << frame;
    }
}
