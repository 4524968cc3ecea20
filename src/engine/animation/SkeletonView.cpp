/*
 * Draws the current pose of the skeleton beside it, scaled from the rig's pixels to world units,
 * and reports its bounds in the same units.
 */
#include "engine/animation/SkeletonView.h"

namespace Engine {

void SkeletonView::OnCreated() {
    skeleton = Skeleton::Beside(*this);
}

void SkeletonView::Draw(Painter& painter) {
    if (skeleton) skeleton->CurrentPose().Draw(painter, 1 / PixelsPerUnit, GetBlend());
}

std::optional<Rect> SkeletonView::LocalBounds() const {
    const Rect pixels = skeleton ? skeleton->CurrentPose().Bounds() : Rect();
    return Rect{pixels.min / PixelsPerUnit, pixels.max / PixelsPerUnit};
}

}  // namespace Engine
