/*
 * Carries a pooled spear through one throw. Launch resets it and pushes the body, OnUpdate counts
 * the flight time and turns the visual, and a trigger contact ends the flight. An impactable
 * target is passed to the skill given to Init, while any other collider freezes the spear until a
 * delayed call puts it away.
 */
#include "enemies/ranged/SkullSpear.h"

#include <cmath>
#include <numbers>

#include "combat/IImpactableObject.h"
#include "combat/skills/ISkill.h"
#include "engine/content/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "stage/DefinedImpactableObject.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"

namespace XLQ::Enemies {

void SkullSpear::Describe(Engine::Fields& fields) {
    fields("timeLife", timeLife)("visualChild", visualChild);
}

void SkullSpear::FindParts() {
    // A pooled copy is launched before it first wakes, so the parts are found on first use.
    if (!rig2d) rig2d = GetComponent<Engine::Body>();
    if (!box2d) box2d = GetComponent<Engine::BoxCollider>();
}

void SkullSpear::Init(Engine::Ref<Combat::ISkill> castBySkill) {
    source = castBySkill;
}

void SkullSpear::Launch(Engine::Vec2 position, Engine::Vec2 force) {
    FindParts();
    // A spear reused while still stuck has a call pending that would cut the new flight short.
    CancelCalls("DisableObject");
    SetEnabled(true);
    elapsed = 0;
    GetTransform().SetPosition(position);
    // Undoes OnHitBlock, which left the body kinematic and so deaf to forces.
    rig2d->SetKind(Engine::BodyKind::Dynamic);
    // Speed left from the last flight would add to the new push.
    rig2d->SetVelocity({0, 0});
    box2d->SetEnabled(true);
    Owner().SetActive(true);
    rig2d->AddForce(force);
}

void SkullSpear::OnUpdate(float deltaTime) {
    elapsed += deltaTime;
    if (elapsed > timeLife) {
        Owner().SetActive(false);
        return;
    }
    const Engine::Vec2 velocity = rig2d->Velocity();
    // Zero velocity has no direction, so the visual keeps its last angle.
    if (velocity == Engine::Vec2{0}) return;
    veloc = velocity;
    // Radians become degrees here: a velocity of (5, 5) gives 45 and (-5, 0) gives 180.
    if (visualChild)
        visualChild->SetLocalRotation(std::atan2(velocity.y, velocity.x) * 180 / std::numbers::pi_v<float>);
}

void SkullSpear::OnTriggerEnter(Engine::Collider& other) {
    if (const auto target = Gameplay::DefinedImpactableObject::GetImpactableObject(other))
        ImpactOnTarget(*target);
    else
        OnHitBlock();
}

void SkullSpear::ImpactOnTarget(Combat::IImpactableObject& target) {
    // Without a source the spear still vanishes, but deals no damage.
    if (source) source->ImpactOnTarget(target);
    Owner().SetActive(false);
}

void SkullSpear::OnHitBlock() {
    rig2d->SetKind(Engine::BodyKind::Kinematic);
    box2d->SetEnabled(false);
    rig2d->SetVelocity({0, 0});
    // Takes the spear off the update list through OnDisabled, so the flight timer no longer counts
    // and only the delayed call below ends it.
    SetEnabled(false);
    CallLater("DisableObject", STICK_TIME, [this] { DisableObject(); });
}

void SkullSpear::DisableObject() {
    Owner().SetActive(false);
}

void SkullSpear::AssignUpdatableObject(bool isAssign) {
    if (const auto stage = Gameplay::GameplayManager::Instance())
        stage->GameController().AssignUpdateObject(*this, isAssign);
}

}  // namespace XLQ::Enemies
