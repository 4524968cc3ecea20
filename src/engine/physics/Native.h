#pragma once

#include <box2d/box2d.h>

#include "engine/physics/Collider.h"

// Small bridges to Box2D, for the sources of this folder only.
namespace Engine {

inline b2Vec2 ToNative(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 FromNative(b2Vec2 v) {
    return {v.x, v.y};
}

/// A fixture never outlasts its collider.
inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

inline bool IsOutline(const b2Fixture& fixture) {
    return fixture.GetType() == b2Shape::e_chain;
}

/// Points from the contact's first fixture to its second.
inline Vec2 NormalOf(const b2Contact& contact) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    return FromNative(manifold.normal);
}

/// Visits the fixtures, outlines aside, that may reach into `bounds`.
template <class Visit>
void ForEachAreaNear(const b2World& world, const b2AABB& bounds, Visit visit) {
    struct Query final : b2QueryCallback {
        explicit Query(Visit& visit) : visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            if (!IsOutline(*fixture)) visit(*fixture);
            return true;
        }
        Visit& visit;
    } query(visit);
    world.QueryAABB(&query, bounds);
}

/// Visits the fixtures, outlines aside, that overlap a circle or polygon.
template <class Visit>
void ForEachAreaOverlapping(const b2World& world, const b2Shape& shape, const b2Transform& place, Visit visit) {
    b2AABB bounds;
    shape.ComputeAABB(&bounds, place, 0);
    ForEachAreaNear(world, bounds, [&](b2Fixture& fixture) {
        if (b2TestOverlap(&shape, 0, fixture.GetShape(), 0, place, fixture.GetBody()->GetTransform())) visit(fixture);
    });
}

}  // namespace Engine
