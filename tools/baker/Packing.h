#pragma once

#include <vector>

#include "baker/Bitmap.h"

namespace Baker {

inline constexpr int largestPage = 4096;  ///< Texels on a side.
inline constexpr int spritePadding = 2;   ///< Texels that each sprite keeps to itself on every side.
inline constexpr int largestSprite = largestPage - 2 * spritePadding;

/// Where a sprite's top left texel goes.
struct Placement {
    size_t page = 0;
    int x = 0, y = 0;
};

/// The layout of an atlas.
struct Packing {
    std::vector<Size> pages;            ///< Each cropped to what it holds.
    std::vector<Placement> placements;  ///< In the order the sizes were given.
};

/// Lays sprites out on shelves, tallest first. No side may be longer than `largestSprite`.
Packing Pack(const std::vector<Size>& sizes);

}  // namespace Baker
