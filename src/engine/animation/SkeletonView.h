#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// Draws the `Skeleton` of its object in the world, with the root bone on the object.
class SkeletonView final : public Drawable {
public:
    void Draw(Painter& painter) override;
    std::optional<Rect> LocalBounds() const override;

private:
    void OnCreated() override;

    Ref<Skeleton> skeleton;
};

}  // namespace Engine
