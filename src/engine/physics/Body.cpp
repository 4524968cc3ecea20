/*
 * Passes state between an object's transform and its Box2D body around each physics step. `Sync`
 * creates the native body and has to come before `BeginStep` and `EndStep`, which use it
 * unchecked. `BeginStep` hands over the settings and the gathered force, `EndStep` brings back
 * velocity and position, and `Interpolate` shifts only what is drawn. A transform that differs
 * from `syncedPosition` has been moved by something other than the step.
 */
#include "engine/physics/Body.h"

#include "engine/content/Fields.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

/// A contact whose normal points up at least this much is ground.
constexpr float groundNormalY = 0.7f;

b2BodyType NativeType(BodyKind kind) {
    if (kind == BodyKind::Dynamic) return b2_dynamicBody;
    return kind == BodyKind::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

void Body::Describe(Fields& fields) {
    fields("kind", kind)("mass", mass)("gravityScale", gravityScale)("velocity", velocity);
    fields("carriesRiders", carriesRiders);
    fields.Check(mass > 0, "mass", "must be positive");
}

void Body::OnEnabled() {
    GetSystem<PhysicsWorld>().Add(*this);
}

void Body::OnDisabled() {
    auto& world = GetSystem<PhysicsWorld>();
    world.Remove(*this);
    if (native) {
        // Destroying a Box2D body also destroys its fixtures, and colliders hold this body as
        // their `host`, so they are detached first.
        world.DetachCollidersFrom(*this);
        world.Native().DestroyBody(std::exchange(native, nullptr));
    }
    velocity = force = stride = Vec2{0};
    GetTransform().SetDrawOffset(Vec2{0});
}

void Body::Sync() {
    const Vec2 position = GetTransform().Position();
    if (!native) {
        auto& world = GetSystem<PhysicsWorld>();
        b2BodyDef definition;
        definition.position = ToNative(position);
        definition.fixedRotation = true;
        native = world.Native().CreateBody(&definition);
        world.DetachCollidersWithin(Owner());
    } else if (position != syncedPosition) {
        native->SetTransform(ToNative(position), 0);
        // A jump is not a stride: without this the object would be drawn sliding to its new place.
        stride = Vec2{0};
    }
    syncedPosition = position;
    native->SetType(NativeType(kind));
}

void Body::BeginStep() {
    // Box2D derives the mass anew whenever a shape comes or goes.
    const b2MassData massData{mass, b2Vec2_zero, 0};
    native->SetMassData(&massData);
    native->SetGravityScale(gravityScale);
    native->SetLinearVelocity(ToNative(velocity));
    // The exchange empties `force`, so a push lasts one step. The last argument wakes a sleeping
    // body.
    native->ApplyForceToCenter(ToNative(std::exchange(force, Vec2{0})), true);

    // Riding shifts the position and leaves `velocity` alone, so the platform's speed does not
    // build up in it. The shift still counts in `stride`, which is measured from `syncedPosition`.
    if (const float speed = CarrierSpeed(); speed != 0)
        native->SetTransform(native->GetPosition() + b2Vec2(speed * Time::PHYSICS_STEP, 0), 0);
}

void Body::EndStep() {
    velocity = FromNative(native->GetLinearVelocity());
    const Vec2 position = FromNative(native->GetPosition());
    stride = position - syncedPosition;
    if (stride == Vec2{0}) return;
    GetTransform().SetPosition(position);
    // Read back instead of reusing `position`: later comparisons are exact, and a rounding
    // difference would pass for a move by code.
    syncedPosition = GetTransform().Position();
}

void Body::Interpolate(float blend) {
    if (GetTransform().Position() != syncedPosition) stride = Vec2{0};
    // The offset points back along the stride: with a stride of (4, 0) and a blend of 0.25 it is
    // (-3, 0), and at 1 it is zero.
    GetTransform().SetDrawOffset(stride * (blend - 1));
}

float Body::CarrierSpeed() const {
    if (kind != BodyKind::Dynamic) return 0;
    for (b2ContactEdge* edge = native->GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        if (!contact.IsTouching()) continue;
        const bool isFirst = contact.GetFixtureA()->GetBody() == native;
        const Ref<Body> other = ColliderOf(isFirst ? *contact.GetFixtureB() : *contact.GetFixtureA()).AttachedBody();
        // Flipped when this body is the contact's first, so the test below works whichever side
        // the body is on.
        const Vec2 normal = isFirst ? -NormalOf(contact) : NormalOf(contact);
        if (other && other->carriesRiders && normal.y > groundNormalY) return other->velocity.x;
    }
    return 0;
}

}  // namespace Engine
