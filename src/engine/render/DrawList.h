#pragma once

#include <utility>
#include <vector>

#include "engine/render/Image.h"

namespace Engine {

class Texture;

/// Whole pixels, y-down. The right and bottom ends are not included.
struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;

    static PixelRect Nearest(const Rect& rect) {
        const glm::ivec2 min(rect.min + 0.5f), max(rect.max + 0.5f);
        return {min.x, min.y, max.x, max.y};
    }

    Rect ToRect() const { return {Vec2(left, top), Vec2(right, bottom)}; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const PixelRect&) const = default;
};

/// One frame as textured triangles in target pixels: what a Painter writes, and a Window or Rasterizer shows.
///
/// Colours are premultiplied and always blended as `source + target * (1 - source alpha)`. An additive triangle
/// is simply one whose corners have alpha 0, so that a change of blend does not end a batch.
struct DrawList {
    struct Corner {
        float x, y;
        Pixel color;
        float u, v;
    };

    /// A run of `corners` and of `indices` that is drawn in one call. Its indices count from its first corner.
    struct Batch {
        Texture* texture;
        PixelRect clip;
        int firstCorner = 0, cornerCount = 0;
        int firstIndex = 0, indexCount = 0;
    };

    /// Forgets the triangles and keeps their memory.
    void Clear() {
        corners.clear();
        indices.clear();
        batches.clear();
    }

    /// Draws each batch together with an earlier one of the same texture and clip, where nothing drawn between the
    /// two touches its pixels. What the list shows stays the same, pixel for pixel; it only takes fewer calls.
    void MergeBatches();

    int width = 0, height = 0;  ///< Of the target.
    PixelRect viewport;         ///< Filled with the background; what lies outside it is black.
    Pixel background{0, 0, 0, 255};
    std::vector<Corner> corners;
    std::vector<int> indices;
    std::vector<Batch> batches;

private:
    /// Kept between frames for their capacity only.
    std::vector<Corner> mergedCorners;
    std::vector<int> mergedIndices;
    std::vector<Batch> mergedBatches;
    std::vector<std::pair<Rect, int>> mergedParts;  ///< The bounds of each batch and the merged batch it went into.
    std::vector<int> destination, placedCorners, placedIndices;
};

}  // namespace Engine
