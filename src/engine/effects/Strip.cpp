/*
 * Builds a band as a row of quads. Neighbouring quads share a whole rung, the pair of edge
 * vertices at a point, so bends leave no gap.
 */
#include "engine/effects/Strip.h"

#include <algorithm>

namespace Engine {
namespace {

struct Rung {
    Vertex right, left;
};

Rung RungAt(std::span<const StripPoint> points, std::size_t index) {
    const StripPoint& point = points[index];
    const Vec2 before = points[index == 0 ? 0 : index - 1].position;
    const Vec2 after = points[std::min(index + 1, points.size() - 1)].position;
    const float span = glm::distance(before, after);
    // The line from the point before to the point after, turned a quarter to the left and scaled
    // to half the width: (0, 0) to (4, 0) at width 2 gives (0, 1). Neighbours in one place give
    // zero instead of a division by zero.
    const Vec2 toLeft = span > 0 ? Vec2(before.y - after.y, after.x - before.x) * (point.width / 2 / span) : Vec2{0};
    return {{point.position - toLeft, {point.along, 0}, point.color},
            {point.position + toLeft, {point.along, 1}, point.color}};
}

}  // namespace

void DrawStrip(Painter& painter, Sprite sprite, std::span<const StripPoint> points) {
    if (points.size() < 2) return;
    Rung from = RungAt(points, 0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Rung to = RungAt(points, i);
        painter.DrawQuad(sprite, {from.right, to.right, to.left, from.left});
        from = to;
    }
}

}  // namespace Engine
