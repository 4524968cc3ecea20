/*
 * Provides the common ground of the animation tests: a tiny rig with round numbers, a way to spawn
 * it, exact control of time and short readings of its bones. The rig is written in the
 * constructor, so a derived fixture or a test can extend it at once. The readings refer to the
 * figure spawned last, which SpawnFigure stores in a shared member.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/animation/AfterImage.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/BoneLinks.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/animation/SkeletonView.h"
#include "engine/render/SpriteView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "support/EngineTest.h"

/// Gives each test the small rig "Stick": an arm 60 px long on a trunk.
class AnimationTest : public EngineTest {
protected:
    AnimationTest() : EngineTest(Types()) {
        WriteContent("rigs/Stick", R"(
bones:
  trunk: {}
  arm: {parent: trunk}
  hand: {parent: arm, at: [60, 0]}
pieces:
  blade: {bone: hand, sprite: white}
poses:
  raised: {arm: 90}
clips:
  Rest: {length: 1, loop: true}
  Raise: {ease: Linear, keys: {0: {pose: setup, event: begin}, 0.5: {event: half}, 1: {pose: raised, event: end}}}
  Hop: {keys: {0: {trunk: [0, 30], arm: -40}}, length: 0.5}
  Spun: {keys: {0: {arm: 350}}, length: 1}
)");
    }

    /// Spawns a figure; `more` is further YAML of its object.
    Engine::Skeleton& SpawnFigure(const std::string& rig = "Stick", const std::string& more = "") {
        // Replaces the stored figure without destroying the earlier one, so Bone and Angle read
        // the new one from here on.
        figure = Spawn("Skeleton: {rig: " + rig + "}\n" + more)->GetComponent<Engine::Skeleton>();
        return *figure;
    }

    /// Runs exactly this long, in frames of 0.05 s.
    void Pass(float seconds) {
        // Rounding is needed because 0.05 has no exact binary form: cutting off the fraction could
        // lose a frame.
        for (long frame = std::lround(seconds / 0.05f); frame > 0; --frame) runtime->Step(0.05f);
    }

    const Engine::Affine& Bone(std::string_view name) {
        return figure->CurrentPose().BoneMatrix(figure->GetRig()->BoneIndex(name));
    }
    // The result lies between -180 and 180 degrees, so the arm of the clip Spun, keyed at 350,
    // reads as -10.
    float Angle(std::string_view bone) { return glm::degrees(std::atan2(Bone(bone).xAxis.y, Bone(bone).xAxis.x)); }

    static auto IsAt(float x, float y) {
        return testing::Truly([=](Engine::Vec2 point) { return glm::distance(point, {x, y}) < 0.01f; });
    }
    static auto FailsWith(const std::string& text) {
        return testing::ThrowsMessage<Engine::ContentError>(testing::HasSubstr(text));
    }

    Engine::Ref<Engine::Skeleton> figure;

private:
    // Static because it runs as an argument to the base constructor, before the fixture exists. A
    // component that a test names in YAML must be registered here.
    static Engine::ComponentTypes Types() {
        using namespace Engine;
        ComponentTypes types;
        types.Add<Skeleton>("Skeleton").Add<SkeletonView>("SkeletonView").Add<SpriteView>("SpriteView");
        types.Add<ClipPlayer>("ClipPlayer").Add<AnimatorGraph>("AnimatorGraph");
        types.Add<BoneFollower>("BoneFollower").Add<BoneAim>("BoneAim").Add<AfterImageTrail>("AfterImageTrail");
        types.Add<Canvas>("Canvas").Add<UiRect>("UiRect").Add<UiGroup>("UiGroup").Add<SkeletonGraphic>(
            "SkeletonGraphic");
        return types;
    }
};
