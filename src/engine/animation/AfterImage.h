#pragma once

#include <vector>

#include "engine/animation/Skeleton.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// A frozen copy of a figure that fades where the figure stood, and then deactivates its object.
class AfterImage final : public Drawable {
public:
    /// Copies the pose and the place of `source` as they are now, and activates the object for `seconds`.
    void Show(Skeleton& source, float seconds);
    const Pose& FrozenPose() const { return pose; }

    void Draw(Painter& painter) override;

private:
    void OnFrame(float dt) override;

    Pose pose;
    Affine placement;
    float life = 0, lifeLeft = 0;
};

/// While enabled, leaves after-images behind a figure. Those that are showing fade out even when it is switched off.
class AfterImageTrail final : public Component {
public:
    /// `skeleton` (required), `interval`, `life`, `color`, `sortingLayer`, `order`.
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override { untilNext = 0; }
    void OnLateFrame(float dt) override;
    void OnDestroyed() override;
    AfterImage& SpareImage();

    Ref<Skeleton> skeleton;
    float interval = 0.05f;  ///< Seconds between two images.
    float life = 0.25f;      ///< Seconds an image takes to fade.
    Color color{0.5f, 0.89f, 1, 0.5f};
    SortingLayer sortingLayer;
    int order = -1;

    float untilNext = 0;
    std::vector<Ref<AfterImage>> images;
};

}  // namespace Engine
