/*
 * Keeps the Box2D simulation in line with the registered bodies and colliders and gathers who met
 * whom. A physics step syncs the components, advances the simulation between the bodies' begin and
 * end calls, then collects collisions and trigger overlaps in one tracker, which delivers them
 * last. Outside a step, adding a component only raises a flag that makes the next query sync
 * first.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

}  // namespace

PhysicsWorld::PhysicsWorld() : layers(PhysicsLayers::Current()), world(ToNative(Physics::Gravity)) {
    world.SetAllowSleeping(false);
    world.SetContactFilter(this);
}

void PhysicsWorld::Add(Body& body) {
    bodies.emplace_back(body);
    RequestSync();
}

void PhysicsWorld::Remove(Body& body) {
    std::erase(bodies, Ref<Body>(body));
    RequestSync();
}

std::uint64_t PhysicsWorld::Add(Collider& collider) {
    colliders.emplace_back(collider);
    RequestSync();
    // Counts up before returning, so the first number is 1 and 0 is never handed out.
    return ++activations;
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(colliders, Ref<Collider>(collider));
}

void PhysicsWorld::DetachCollidersWithin(const SceneObject& object) {
    // Only the shapes are dropped; the colliders stay listed, so the next sync reaches them again.
    for (const auto& collider : colliders)
        if (collider->Owner().IsWithin(object)) collider->DropShapes();
}

void PhysicsWorld::DetachCollidersFrom(Body& body) {
    for (const auto& collider : colliders)
        if (collider->host == body.native) collider->DropShapes();
}

void PhysicsWorld::Sync() {
    // Bodies come first, because the colliders' shapes hang on native bodies.
    for (const auto& body : bodies) body->Sync();
    for (const auto& collider : colliders) collider->Sync();
    isSyncRequested = false;
}

void PhysicsWorld::SyncIfRequested() {
    if (isSyncRequested) Sync();
}

void PhysicsWorld::OnPhysicsStep() {
    // Does not look at the flag, which stands for missing shapes and not for objects that have
    // moved.
    Sync();
    for (const auto& body : bodies) body->BeginStep();
    world.Step(Time::PHYSICS_STEP, velocityIterations, positionIterations);
    for (const auto& body : bodies) body->EndStep();

    FindCollisions();
    // Static bodies start no search, so two of them never report an overlap; a trigger on a static
    // body is found from the side of the other body. Two non-static bodies find each other twice,
    // once from either side.
    for (const auto& body : bodies)
        if (body->Kind() != BodyKind::Static) FindTriggerOverlaps(*body->native);
    contacts.Deliver();
}

void PhysicsWorld::OnPhysicsDone() {
    for (const auto& body : bodies) body->Interpolate(Time::PhysicsBlend());
}

bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Sensors get no contacts at all; their overlaps are left to FindTriggerOverlaps.
    return !a->IsSensor() && !b->IsSensor() && LayersMeet(ColliderOf(*a), ColliderOf(*b));
}

bool PhysicsWorld::LayersMeet(const Collider& a, const Collider& b) const {
    return layers.Meet(a.builtLayer, b.builtLayer);
}

void PhysicsWorld::FindCollisions() {
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // The list also holds pairs whose bounding boxes overlap while their shapes do not touch.
        if (!contact->IsTouching()) continue;
        contacts.AddCollision(ColliderOf(*contact->GetFixtureA()), ColliderOf(*contact->GetFixtureB()),
                              NormalOf(*contact));
    }
}

// Box2D's own sensors need a dynamic body on one side and report a step late, so overlaps are looked for here.
void PhysicsWorld::FindTriggerOverlaps(b2Body& mover) {
    for (b2Fixture* fixture = mover.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        // A chain has many edges, and the overlap test looks at child 0 only.
        if (IsOutline(*fixture)) continue;
        Collider& own = ColliderOf(*fixture);
        ForEachAreaOverlapping(world, *fixture->GetShape(), mover.GetTransform(), [&](b2Fixture& found) {
            Collider& other = ColliderOf(found);
            // Asks the colliders and not the fixtures, because a filling is a sensor even when its
            // collider is no trigger.
            if (found.GetBody() != &mover && (own.IsTrigger() || other.IsTrigger()) && LayersMeet(own, other))
                contacts.AddOverlap(own, other);
        });
    }
}

}  // namespace Engine
