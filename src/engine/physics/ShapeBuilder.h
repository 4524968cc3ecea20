#pragma once

#include <span>

#include "engine/scene/Math.h"

class b2Body;
class b2Shape;
struct b2FixtureDef;

namespace Engine {

/// Takes a collider's shapes in its own coordinates and places them in the simulation.
class ShapeBuilder {
public:
    ShapeBuilder(b2Body& host, const b2FixtureDef& material, const Affine& placement)
        : host(host), material(material), placement(placement) {}

    /// Convex, with at most eight corners. One without thickness is left out.
    void AddPolygon(std::span<const Vec2> corners);
    void AddCircle(float radius);
    /// A closed border, solid on its left, that stops bodies. Triggers and queries do not see it.
    void AddOutline(std::span<const Vec2> corners);
    /// An area inside an outline, for triggers and queries to see. It stops nothing.
    void AddFilling(const Rect& area);

private:
    void AddConvex(std::span<const Vec2> corners, bool isSolid);
    void Add(const b2Shape& shape, bool isSolid);

    b2Body& host;
    const b2FixtureDef& material;
    Affine placement;
};

}  // namespace Engine
