#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/ui/UiGraphic.h"

namespace Engine {

/// Draws the `Skeleton` of its object on a canvas: the root bone on the pivot, one layout pixel for each SVG pixel.
class SkeletonGraphic final : public UiGraphic {
public:
    void Draw(Painter& painter, const Rect& /*area*/) override {
        Skeleton::Beside(*this).CurrentPose().Draw(painter, 1);
    }
};

}  // namespace Engine
