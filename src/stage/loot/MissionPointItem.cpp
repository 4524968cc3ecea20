/*
 * Turns a touch into a flight that ends in collection. Trigger and collision contacts both lead to
 * Approach, which stores the unit and either collects at once or enables the component. Enabling
 * puts it on the stage's update list, and OnUpdate then moves it toward the unit's current centre
 * until IsInRange holds.
 */
#include "stage/loot/MissionPointItem.h"

#include "combat/IImpactableObject.h"
#include "core/pooling/ObjectPooler.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "stage/DefinedImpactableObject.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"

namespace XLQ::Gameplay {

void MissionPointItem::Describe(Engine::Fields& fields) {
    SegmentItem::Describe(fields);
    fields("rangeToImpact", rangeToImpact)("speed", speed)("impactFxItem", impactFxItem);
}

void MissionPointItem::OnTriggerEnter(Engine::Collider& other) {
    Approach(other);
}

void MissionPointItem::OnCollisionEnter(const Engine::Collision& collision) {
    Approach(collision.other);
}

void MissionPointItem::Approach(Engine::Collider& other) {
    // The first unit to touch stays the target; later contacts are ignored while it is set.
    if (targetComponent) return;
    const auto impactable = DefinedImpactableObject::GetImpactableObject(other);
    // A hit target without a unit, such as a BreakableObject, gives null here and starts no
    // flight.
    auto* unit = impactable ? impactable->Components() : nullptr;
    if (!unit) return;
    targetComponent = *unit;
    if (IsInRange())
        OnImpact(unit->CenterPosition());
    else
        SetEnabled(true);
}

bool MissionPointItem::IsInRange() const {
    const Engine::Vec2 offset = targetComponent->CenterPosition() - GetTransform().Position();
    // Both sides are squared, which spares a square root. At the default range of 0.5, a squared
    // distance of exactly 0.25 is still out of range.
    return glm::dot(offset, offset) < rangeToImpact * rangeToImpact;
}

void MissionPointItem::OnUpdate(float deltaTime) {
    if (!targetComponent) return;
    speedFactor += deltaTime;
    auto& transform = GetTransform();
    const Engine::Vec2 to = targetComponent->CenterPosition(), from = transform.Position();
    // The step grows with flight time: at speed 10, after 0.5 s, a frame of 0.02 s covers 10 ×
    // 0.02 × 0.5 = 0.1 units.
    const float distance = glm::length(to - from), reach = speed * deltaTime * speedFactor;
    // Landing on the target when the step covers the distance prevents overshooting, and keeps a
    // distance of 0 out of the division.
    transform.SetPosition(distance <= reach ? to : from + (to - from) * (reach / distance));
    if (IsInRange()) OnImpact(to);
}

void MissionPointItem::OnImpact(Engine::Vec2 position) {
    if (!Owner().IsActive()) return;
    SegmentItem::OnImpact();
    Common::Pooling::ObjectPooler::Instance().Show(impactFxItem, position);
}

void MissionPointItem::AssignUpdatableObject(bool isAssign) {
    if (const auto stage = GameplayManager::Instance()) stage->GameController().AssignUpdateObject(*this, isAssign);
}

void MissionPointItem::OnEnabled() {
    AssignUpdatableObject(true);
}

void MissionPointItem::OnDisabled() {
    AssignUpdatableObject(false);
}

}  // namespace XLQ::Gameplay
