#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Native.h"
#include "engine/scene/System.h"

namespace Engine {

/// Steps the simulation behind bodies and colliders. For the sources of this folder only: the game asks `Physics`.
///
/// Components hold the truth, and the simulation is brought up to date with them before each step. No game code
/// runs during a step, so it may change anything at any time.
class PhysicsWorld final : public System, private b2ContactFilter {
public:
    PhysicsWorld();

    b2World& Native() { return world; }

    void Add(Body& body);
    void Remove(Body& body);
    /// Returns a number that no other switching-on of a collider has had.
    std::uint64_t Add(Collider& collider);
    void Remove(Collider& collider);

    /// Makes these colliders look for their body again at the next sync.
    void DetachCollidersWithin(const SceneObject& object);
    void DetachCollidersFrom(Body& body);

    void Sync();
    /// Notes that shapes are missing from the simulation, so that a query syncs first.
    void RequestSync() { isSyncRequested = true; }
    void SyncIfRequested();

private:
    void OnPhysicsStep() override;
    void OnPhysicsDone() override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    bool LayersMeet(const Collider& a, const Collider& b) const;
    void FindCollisions();
    void FindTriggerOverlaps(b2Body& mover);

    const PhysicsLayers& layers;
    b2World world;
    std::vector<Ref<Body>> bodies;
    std::vector<Ref<Collider>> colliders;
    ContactTracker contacts;
    std::uint64_t activations = 0;
    bool isSyncRequested = false;
};

}  // namespace Engine
