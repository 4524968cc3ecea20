/*
 * Keeps Box2D fixtures in step with a collider's settings and placement. `host` is set exactly
 * while shapes are built: setters and switching off drop them, and `Sync` builds them again when
 * they are missing or the layer or placement has changed. They go on the native body of the
 * nearest live `Body`, or else on a static one that the collider creates and destroys itself.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeBuilder.h"

namespace Engine {
namespace {

/// Differences below a thousandth are rounding from the body's own motion.
bool IsSamePlacement(const Affine& a, const Affine& b) {
    // Compares squared lengths: 1e-6 is 0.001 squared.
    const auto isClose = [](Vec2 p, Vec2 q) { return glm::dot(p - q, p - q) < 1e-6f; };
    return isClose(a.origin, b.origin) && isClose(a.xAxis, b.xAxis) && isClose(a.yAxis, b.yAxis);
}

}  // namespace

void Collider::Describe(Fields& fields) {
    fields("trigger", trigger)("offset", offset)("bounciness", bounciness);
}

void Collider::SetTrigger(bool value) {
    if (std::exchange(trigger, value) != value) Reshape();
}

void Collider::SetOffset(Vec2 value) {
    if (std::exchange(offset, value) != value) Reshape();
}

Ref<Body> Collider::AttachedBody() const {
    // While shapes exist, the answer is the body they were built on.
    if (host) return body;
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent())
        if (const auto found = object->GetComponent<Body>(); found && found->IsLive()) return found;
    return nullptr;
}

void Collider::Reshape() {
    DropShapes();
    if (IsLive()) GetSystem<PhysicsWorld>().RequestSync();
}

void Collider::OnEnabled() {
    activation = GetSystem<PhysicsWorld>().Add(*this);
}

void Collider::OnDisabled() {
    DropShapes();
    // Contacts noted under the old number stop matching, so `ContactTracker` skips their enter and
    // stay hooks.
    activation = 0;
    GetSystem<PhysicsWorld>().Remove(*this);
}

void Collider::Sync() {
    if (host && builtLayer == Owner().Layer() && IsSamePlacement(builtPlacement, PlacementOnHost())) return;
    DropShapes();
    BuildShapes();
}

void Collider::BuildShapes() {
    const b2BodyDef standingStill;
    body = AttachedBody();
    // The body's own `Sync` must have run by now, as it creates `native`. `body` is set first
    // because `PlacementOnHost` reads it.
    host = body ? body->native : GetSystem<PhysicsWorld>().Native().CreateBody(&standingStill);
    builtPlacement = PlacementOnHost();
    builtLayer = Owner().Layer();

    b2FixtureDef material;
    material.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    material.isSensor = trigger;
    material.friction = 0;
    material.restitution = bounciness;
    ShapeBuilder shapes(*host, material, builtPlacement * Affine{.origin = offset});
    AddShapes(shapes);
}

void Collider::DropShapes() {
    if (!host) return;
    if (body) {
        for (b2Fixture* next = host->GetFixtureList(); next;) {
            // The next fixture is fetched before this one is destroyed. Other colliders may share
            // the body, so only this one's fixtures go.
            b2Fixture* fixture = std::exchange(next, next->GetNext());
            if (&ColliderOf(*fixture) == this) host->DestroyFixture(fixture);
        }
    } else {
        host->GetWorld()->DestroyBody(host);
    }
    host = nullptr;
    body = nullptr;
}

Affine Collider::PlacementOnHost() const {
    Affine placement = GetTransform().Matrix();
    // Native bodies keep angle 0, so only the position is taken off, while rotation and scale go
    // into the shape. An object at (5, 2) on a body at (4, 2) gets origin (1, 0).
    if (body) placement.origin -= body->GetTransform().Position();
    return placement;
}

}  // namespace Engine
