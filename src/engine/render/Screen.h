#pragma once

#include "engine/scene/Math.h"

namespace Engine {

/// The picture's size, and the logical coordinates that layouts use.
///
/// The logical screen is 1280x720, grown in one direction to match windows from 4:3 to 21:9; beyond those it is
/// letterboxed. Logical points are y-up from its bottom-left. Pixels are y-down from the window's top-left.
class Screen {
public:
    static constexpr Vec2 ReferenceSize{1280, 720};

    /// The window's size, bars included.
    static Vec2 PixelSize();
    /// An open window sets this itself; without one it is the size of captures. 1280x720 at first.
    static void SetPixelSize(int width, int height);

    /// The logical size: never less than ReferenceSize.
    static Vec2 Size();
    /// Pixels per logical pixel.
    static float Scale();
    /// The pixels between the bars.
    static Rect Viewport();

    static Vec2 ToLogical(Vec2 pixel);
    static Vec2 ToPixel(Vec2 logical);
    static Affine LogicalToPixels();
};

}  // namespace Engine
