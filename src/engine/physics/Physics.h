#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"

namespace Engine {

/// Where a ray met a collider.
struct RayHit {
    Ref<Collider> collider;
    Vec2 point{0};
    Vec2 normal{0};
    float distance = 0;
};

/// Questions to the physics world. They see solid colliders and triggers alike, as soon as these are switched on;
/// an object that code has moved since the latest step may still be seen in its old place.
namespace Physics {

/// Units per second squared, at gravity scale 1.
inline constexpr Vec2 Gravity{0, -9.81f};

/// The first collider within `length` along the ray. One that holds `origin` is hit at distance 0.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length, LayerMask mask);

/// Of the colliders that reach into the circle, the one whose object is nearest to its centre.
Ref<Collider> OverlapCircle(Vec2 center, float radius, LayerMask mask);

/// Lets questions see every object where it is now.
void SyncTransforms();

}  // namespace Physics
}  // namespace Engine
