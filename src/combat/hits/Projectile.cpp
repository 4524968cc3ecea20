/*
 * Carries a pooled projectile through one flight: the launch places it, switches it on and sets
 * its velocity, and the flight ends by time or by impact. Switching the object on and off also
 * enters it in and removes it from the stage's update list. The owning skill must be given before
 * the launch, because impacts are passed to it.
 */
#include "combat/hits/Projectile.h"

#include <cmath>

#include "combat/IImpactableObject.h"
#include "combat/NotImplemented.h"
#include "combat/skills/ISkill.h"
#include "core/config/GameStatic.h"
#include "core/pooling/ObjectPooler.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/physics/Body.h"
#include "stage/DefinedImpactableObject.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"

namespace XLQ::Combat {

namespace {
constexpr float DEGREES_PER_RADIAN = 57.29578f;
}

void Projectile::Describe(Engine::Fields& fields) {
    fields("fxHitBlockItem", fxHitBlockItem)("delayDisable", delayDisable)("visual", visual)(
        "isLookHorizontal", isLookHorizontal)("isLookVerticle", isLookVerticle)("isAliveOnImpact", isAliveOnImpact)(
        "impactAudio", impactAudio);
}

// Throws when the object has no Body, so callers can use the reference without a check.
Engine::Body& Projectile::Rigid2d() {
    if (!rigid2d) rigid2d = GetComponent<Engine::Body>();
    if (!rigid2d) throw std::logic_error("the projectile at " + Owner().Path() + " has no Body");
    return *rigid2d;
}

void Projectile::Init(Engine::Ref<ISkill> castBySkill) {
    iSkill = std::move(castBySkill);
}

void Projectile::Launch() {
    throw NotImplementedError("A projectile's launch without a start, direction, speed and life");
}

void Projectile::Destroyed() {
    throw NotImplementedError("Projectile::Destroyed");
}

void Projectile::Blocked() {
    throw NotImplementedError("Projectile::Blocked");
}

void Projectile::Launch(Engine::Vec2 start, Engine::Vec2 norDirection, float speed, float life) {
    launchDir = norDirection;
    // Cleared before the object is switched on, or a reused copy would ignore its first touch.
    isStopped = false;
    GetTransform().SetPosition(start);
    SetActive(true);
    const float length = glm::length(norDirection);
    // Direction (3, 4) at speed 10 has length 5 and gives velocity (6, 8). A zero direction leaves
    // the projectile at rest instead of dividing by zero.
    Rigid2d().SetVelocity(length > 0 ? norDirection / length * speed : Engine::Vec2{0, 0});
    elapsed = timeLife = life;
    // A straight vertical launch has x = 0 and counts as facing right.
    if (!isLookVerticle && isLookHorizontal && visual) visual->SetYaw(norDirection.x >= 0 ? 0 : 180);
}

void Projectile::OnUpdate(float dt) {
    // The first test leaves unlimited flights alone; the second keeps the end of life from being
    // reported twice. A life of 0.05 at 0.016 a frame ends on the fourth update.
    if (timeLife <= 0 || elapsed <= 0) return;
    elapsed -= dt;
    if (elapsed <= 0) OnReachTimeLife();
}

void Projectile::AssignUpdatableObject(bool isAssign) {
    if (const auto stage = Gameplay::GameplayManager::Instance())
        stage->GameController().AssignUpdateObject(*this, isAssign);
}

void Projectile::OnEnabled() {
    // A copy reused from the pool must not be switched off by the previous flight's pending call.
    CancelCalls(GameStatic::disableObject);
    AssignUpdatableObject(true);
}

void Projectile::OnDisabled() {
    AssignUpdatableObject(false);
}

void Projectile::OnTriggerEnter(Engine::Collider& other) {
    // A projectile that has struck and waits to vanish, such as an arrow in a wall, hurts nothing more.
    if (isStopped) return;
    if (const auto target = Gameplay::DefinedImpactableObject::GetImpactableObject(other)) {
        // Without a skill the touch deals nothing, yet the projectile still stops below.
        if (iSkill) iSkill->ImpactOnTarget(*target);
    } else {
        ShowFxHitBlock();
    }
    // Leaves before isStopped is set, so a projectile that flies on can strike further targets.
    if (isAliveOnImpact) return;
    StopMove();
    // Needed for the delayed case, where the object stays on and can still be touched.
    isStopped = true;
    if (delayDisable > 0)
        CallLater(GameStatic::disableObject, delayDisable, [this] { DisableObject(); });
    else
        SetActive(false);
}

void Projectile::ShowFxHitBlock() {
    if (const auto fx = Common::Pooling::ObjectPooler::Instance().GetPooledObject(fxHitBlockItem)) {
        auto& place = fx->GetTransform();
        place.SetPosition(GetTransform().Position());
        place.SetYaw(launchDir.x > 0 ? 0 : 180);
        fx->SetActive(true);
    }
    // Played even when the pool gives no effect object.
    if (impactAudio) SoundManager::Instance().PlayOneShot(impactAudio);
}

void Projectile::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void Projectile::StopMove() {
    Rigid2d().SetVelocity({0, 0});
}

void Projectile::SetRotation(float rotation) {
    GetTransform().SetLocalRotation(rotation);
}

void Projectile::LookDirection(Engine::Vec2 dir) {
    // Measured from the positive x axis: (0, 1) gives 90 degrees and (-1, 0) gives 180.
    SetRotation(std::atan2(dir.y, dir.x) * DEGREES_PER_RADIAN);
}

void Projectile::LookAtPos(Engine::Vec2 target) {
    // Uses the current position, so place the projectile before aiming it.
    LookDirection(target - GetTransform().Position());
}

void Projectile::DisableObject() {
    SetActive(false);
}

void Projectile::OnReachTimeLife() {
    SetActive(false);
}

}  // namespace XLQ::Combat
