#pragma once

#include <span>

#include "engine/render/Painter.h"

namespace Engine {

/// A point on the middle line of a band.
struct StripPoint {
    Vec2 position{0};
    float width = 0;
    float along = 0;  ///< Where on the sprite, from 0 at its left edge to 1 at its right.
    Color color;
};

/// Draws a band through the points, without gaps at its bends. The sprite's top is on the band's left.
void DrawStrip(Painter& painter, Sprite sprite, std::span<const StripPoint> points);

}  // namespace Engine
