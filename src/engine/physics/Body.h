#pragma once

#include "engine/content/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

class b2Body;

namespace Engine {

enum class BodyKind {
    Dynamic,    ///< Falls, takes forces, and is stopped by solid colliders.
    Kinematic,  ///< Moves at its velocity through everything.
    Static,     ///< Stays where it is put.
};

constexpr auto EnumNames(BodyKind) {
    return std::to_array<Named<BodyKind>>(
        {{"Dynamic", BodyKind::Dynamic}, {"Kinematic", BodyKind::Kinematic}, {"Static", BodyKind::Static}});
}

/// Lets physics move its object, together with the colliders on it and below it. Physics never turns an object.
/// Code may move, turn or mirror the transform at any time. Switching the body off clears its velocity and force.
class Body final : public Component {
public:
    void Describe(Fields& fields) override;

    BodyKind Kind() const { return kind; }
    void SetKind(BodyKind value) { kind = value; }
    /// Units per second.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }
    float GravityScale() const { return gravityScale; }
    void SetGravityScale(float value) { gravityScale = value; }
    float Mass() const { return mass; }

    /// Pushes a dynamic body for the length of the next physics step; `Velocity` shows it only after that step.
    void AddForce(Vec2 value) { force += value; }

private:
    friend class Collider;
    friend class PhysicsWorld;

    void OnEnabled() override;
    void OnDisabled() override;

    /// Tells the simulation what code has changed.
    void Sync();
    void BeginStep();
    /// Brings the outcome of a step to the object.
    void EndStep();
    /// Shows the object `blend` of the way through its latest step.
    void Interpolate(float blend);
    /// Sideways speed of the platform that the body stands on.
    float CarrierSpeed() const;

    BodyKind kind = BodyKind::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    bool carriesRiders = false;  ///< Bodies that stand on this one move sideways with it.
    Vec2 velocity{0};
    Vec2 force{0};

    b2Body* native = nullptr;
    Vec2 syncedPosition{0};  ///< Where the object was when it last agreed with the simulation.
    Vec2 stride{0};          ///< How far the latest step moved it.
};

}  // namespace Engine
