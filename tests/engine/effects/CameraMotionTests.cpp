/*
 * Steps a camera rig that carries both a follower and a shake, and checks where the view ends up.
 * Following moves the rig's transform, while a shake shows only in the camera's own offset and
 * roll, so the two can be checked apart. The hero is the target to follow and is moved by hand or
 * by a body.
 */
#include "engine/physics/Body.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/CameraShake.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

class CameraMotion : public EngineTest {
protected:
    Vec2 Position() const { return rig->GetTransform().Position(); }

    // The components below are added to this object as the members are initialised, so it must
    // stay declared before them.
    const Ref<SceneObject> rig = SceneObject::Create("Camera");
    const Ref<Camera> camera = rig->AddComponent<Camera>();
    const Ref<CameraFollow> follow = rig->AddComponent<CameraFollow>();
    const Ref<CameraShake> shake = rig->AddComponent<CameraShake>();
    const Ref<SceneObject> hero = SceneObject::Create("Hero");
};

TEST_F(CameraMotion, JumpsToItsFirstTargetThenGlides) {
    const auto target = follow->AddTarget(hero->GetTransform(), {0, 1.5f});
    hero->GetTransform().SetPosition({40, 0});
    Step();
    EXPECT_EQ(Position(), Vec2(40, 1.5f));

    // The offset is changed through the handle that AddTarget returned. Two frames later the
    // camera must still be above 0, on its way from 1.5 to -3.
    target->offset = {0, -3};
    Step(2);
    EXPECT_GT(Position().y, 0);
    RunFor(2);
    EXPECT_NEAR(Position().y, -3, 0.01f);

    // Losing its only target must leave the camera where it is.
    hero->DestroyNow();
    RunFor(1);
    EXPECT_NEAR(Position().x, 40, 0.01f);
}

TEST_F(CameraMotion, ARunningBodyStandsStillOnScreenAtAnUnevenFrameRate) {
    const auto body = hero->AddComponent<Body>();
    body->SetKind(BodyKind::Kinematic);
    body->SetVelocity({7, 0});
    follow->AddTarget(hero->GetTransform());
    // Following at a steady speed leaves a constant lag; this gives it time to build up before it
    // is measured.
    RunFor(3);

    // DrawPosition is compared because it is where the hero appears, also between two physics
    // steps.
    const auto screenX = [&] { return camera->WorldToScreen(hero->GetTransform().DrawPosition()).x; };
    const float settled = screenX();
    for (const float dt : {0.018f, 0.007f, 0.033f, 0.016f, 0.009f, 0.05f, 0.018f}) {
        runtime->Step(dt);
        EXPECT_NEAR(screenX(), settled, 0.1f);
    }
}

TEST_F(CameraMotion, KeepsTheViewInTheLevelAndCentresALowOne) {
    // The level is only 8 high, less than the view, so the camera settles at its middle, y = 4.
    follow->SetBounds(Rect{{0, 0}, {100, 8}});
    follow->AddTarget(hero->GetTransform());
    Step();
    EXPECT_NEAR(camera->ViewRect().min.x, 0, 1e-3);
    EXPECT_EQ(Position().y, 4);

    hero->GetTransform().SetPosition({500, 50});
    // Snap skips the glide, so one frame is enough to reach the right edge.
    follow->Snap();
    Step();
    EXPECT_NEAR(camera->ViewRect().max.x, 100, 1e-3);
}

TEST_F(CameraMotion, AShakeSwingsEverLessAndEndsAtRest) {
    CameraShake::ShakeMain({.strength = {1, 0},
                            .duration = 0.4f,
                            .vibrato = 4,
                            .randomness = 0,
                            .smoothness = 0,
                            .initialAngle = 0,
                            .rotation = 2});
    std::vector<float> swings;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        EXPECT_NEAR(camera->ShakeRoll(), 2 * camera->ShakeOffset().x, 1e-4);
        // A swing lasts several frames, so only changes are recorded. Four swings lose a quarter
        // of the strength each time and change sides: 1, -0.75, 0.5, -0.25, then 0.
        if (swings.empty() || swings.back() != camera->ShakeOffset().x) swings.push_back(camera->ShakeOffset().x);
    }
    EXPECT_EQ(swings, (std::vector<float>{1, -0.75f, 0.5f, -0.25f, 0}));
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(Position(), Vec2(0));
}

TEST_F(CameraMotion, AShakeShorterThanAFrameShowsUnlessTimeStandsStill) {
    // At 0.015 s the shake is over before a frame of about 0.018 s has passed, yet one frame must
    // show it.
    ShakePreset hit{.strength = {0.7f, 0.7f}, .duration = 0.015f, .vibrato = 2};
    Time::SetScale(0);
    shake->Shake(hit);
    Step();
    EXPECT_EQ(camera->ShakeOffset(), Vec2(0));

    hit.ignoreTimeScale = true;
    shake->Shake(hit);
    Step();
    EXPECT_GT(glm::length(camera->ShakeOffset()), 0.1f);
}
