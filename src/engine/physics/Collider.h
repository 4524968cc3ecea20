#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

class b2Body;

namespace Engine {

class Body;
class ShapeBuilder;

/// A shape on its object's physics layer. It belongs to the nearest `Body` on or above its object, or else stands
/// still; it follows the object's scale, rotation and mirroring. Colliders have no friction.
///
/// Two colliders meet when their layers do and at least one has a body that is not static. Solid ones collide if a
/// body is dynamic; if either is a trigger they only report each other. A contact reaches the collider's object and
/// the body's. Switching a collider off ends its contacts, and switching it on reports what it already overlaps.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value);
    /// The shape's place in the object's own coordinates.
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);
    /// The enabled body that it moves with, if any.
    Ref<Body> AttachedBody() const;

protected:
    /// Has the shapes built anew before they are next used.
    void Reshape();

private:
    friend class Body;
    friend class ContactTracker;
    friend class PhysicsWorld;

    /// Describes the shape, relative to the offset.
    virtual void AddShapes(ShapeBuilder& shapes) const = 0;

    void OnEnabled() override;
    void OnDisabled() override;

    /// Rebuilds the shapes if the layer, or the placement on the body, has changed.
    void Sync();
    void BuildShapes();
    void DropShapes();
    Affine PlacementOnHost() const;

    bool trigger = false;
    Vec2 offset{0};
    float bounciness = 0;  ///< The share of speed that a rebound keeps.

    std::uint64_t activation = 0;  ///< Unique to each time a collider is switched on; 0 while it is off.
    b2Body* host = nullptr;        ///< Holds the shapes: the simulated `body`, or a static one of the collider's own.
    Ref<Body> body;
    Affine builtPlacement;
    int builtLayer = 0;
};

/// A touch between two solid colliders, as one of them sees it. Valid only during the hook that receives it.
struct Collision {
    Collider& own;
    Collider& other;
    Vec2 normal;  ///< Points from `other` to `own`: up for whatever stands on the ground.
};

}  // namespace Engine
