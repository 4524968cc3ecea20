/*
 * Turns corners and radii in a collider's own coordinates into Box2D fixtures on one host body.
 * Polygons and fillings share one path that places the corners, drops shapes that are too thin and
 * builds a convex polygon; outlines become closed chains. Everything ends in one function that
 * creates the fixture from a copy of the shared material.
 */
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {
namespace {

/// Box2D aborts on a polygon that is about as thin as its tolerance.
bool HasThickness(std::span<const b2Vec2> corners) {
    float doubleArea = 0;
    float perimeter = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const b2Vec2 next = corners[(i + 1) % corners.size()];
        // Sums triangles fanned out from corner 0, which gives twice the signed area.
        doubleArea += b2Cross(corners[i] - corners[0], next - corners[0]);
        perimeter += b2Distance(corners[i], next);
    }
    // For a long strip this asks for a height above the slop. With a slop of 0.005, a 2 by 0.01
    // strip passes (0.04 > 0.0201) and a 2 by 0.004 strip fails (0.016 < 0.02004). No corners give
    // 0 > 0, which fails too.
    return std::abs(doubleArea) > perimeter * b2_linearSlop;
}

}  // namespace

void ShapeBuilder::AddPolygon(std::span<const Vec2> corners) {
    AddConvex(corners, true);
}

void ShapeBuilder::AddCircle(float radius) {
    b2CircleShape circle;
    circle.m_p = ToNative(placement.origin);
    // A Box2D circle cannot become an ellipse, so the longer axis decides: radius 0.5 under axes
    // of length 2 and 3 becomes 1.5.
    circle.m_radius = radius * std::max(glm::length(placement.xAxis), glm::length(placement.yAxis));
    Add(circle, true);
}

void ShapeBuilder::AddOutline(std::span<const Vec2> corners) {
    std::vector<b2Vec2> placed;
    for (const Vec2 corner : corners) placed.push_back(ToNative(placement.Point(corner)));
    if (!HasThickness(placed)) return;
    // A chain blocks on one side only, and mirroring swaps the sides; reversing the order swaps
    // them back. Polygons need no such step, since Box2D orders their corners itself.
    if (placement.Determinant() < 0) std::ranges::reverse(placed);

    b2ChainShape chain;
    chain.CreateLoop(placed.data(), static_cast<int>(placed.size()));
    Add(chain, true);
}

void ShapeBuilder::AddFilling(const Rect& area) {
    const Vec2 corners[] = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    AddConvex(corners, false);
}

void ShapeBuilder::AddConvex(std::span<const Vec2> corners, bool isSolid) {
    std::array<b2Vec2, b2_maxPolygonVertices> placed{};
    // The checked access throws on a ninth corner instead of writing past the array.
    for (std::size_t i = 0; i < corners.size(); ++i) placed.at(i) = ToNative(placement.Point(corners[i]));
    if (!HasThickness({placed.data(), corners.size()})) return;

    b2PolygonShape polygon;
    polygon.Set(placed.data(), static_cast<int>(corners.size()));
    Add(polygon, isSolid);
}

void ShapeBuilder::Add(const b2Shape& shape, bool isSolid) {
    b2FixtureDef fixture = material;
    fixture.shape = &shape;
    fixture.isSensor = material.isSensor || !isSolid;
    // Box2D clones the shape here, so the callers' local shapes may go out of scope afterwards.
    host.CreateFixture(&fixture);
}

}  // namespace Engine
