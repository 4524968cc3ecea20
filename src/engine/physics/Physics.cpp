/*
 * Answers ray and circle queries by asking Box2D for fixtures and turning them back into
 * colliders. The world is always fetched through one helper, which syncs first if that was
 * requested, so newly added shapes are found. The layer mask is checked against each fixture's
 * owner, and outlines are skipped.
 */
#include "engine/physics/Physics.h"

#include <limits>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace Engine::Physics {
namespace {

const b2World& CurrentWorld() {
    auto& world = GetSystem<PhysicsWorld>();
    world.SyncIfRequested();
    return world.Native();
}

bool IsInMask(b2Fixture& fixture, LayerMask mask) {
    return mask.Contains(ColliderOf(fixture).Owner().Layer());
}

class NearestHit final : public b2RayCastCallback {
public:
    NearestHit(float length, LayerMask mask) : length(length), mask(mask) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        constexpr float ignore = -1;
        // A return of -1 makes Box2D carry on as if this fixture were not there.
        if (IsOutline(*fixture) || !IsInMask(*fixture, mask)) return ignore;
        hit = RayHit{ColliderOf(*fixture), FromNative(point), FromNative(normal), fraction * length};
        // Cuts the ray off at this hit, so a later report is no farther away and may overwrite it.
        // With length 10, a fraction of 0.25 gives distance 2.5.
        return fraction;
    }

    std::optional<RayHit> hit;

private:
    float length;
    LayerMask mask;
};

}  // namespace

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask) {
    const b2World& world = CurrentWorld();
    const b2Vec2 start = ToNative(origin);
    b2Vec2 heading = ToNative(direction);
    heading.Normalize();

    NearestHit nearest(length, mask);
    // Box2D reports no hit on a shape that the ray starts inside, so the origin is tested as a
    // point first.
    ForEachAreaNear(world, {start, start}, [&](b2Fixture& fixture) {
        if (IsInMask(fixture, mask) && fixture.TestPoint(start))
            nearest.hit = RayHit{ColliderOf(fixture), origin, FromNative(-heading), 0};
    });
    const b2Vec2 end = start + length * heading;
    // A zero direction stays zero when normalized, and Box2D asserts on a ray without length, so
    // none is cast.
    if (!nearest.hit && end != start) world.RayCast(&nearest, start, end);
    return nearest.hit;
}

Ref<Collider> OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    b2CircleShape circle;
    circle.m_radius = radius;

    Ref<Collider> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    ForEachAreaOverlapping(CurrentWorld(), circle, {ToNative(center), b2Rot(0)}, [&](b2Fixture& fixture) {
        // Measured to the object's position, not to the edge of its shape. On a tie the first one
        // visited stays.
        const float distance = glm::distance(center, ColliderOf(fixture).GetTransform().Position());
        if (!IsInMask(fixture, mask) || distance >= nearestDistance) return;
        nearest = ColliderOf(fixture);
        nearestDistance = distance;
    });
    return nearest;
}

void SyncTransforms() {
    GetSystem<PhysicsWorld>().Sync();
}

}  // namespace Engine::Physics
