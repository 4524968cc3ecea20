/*
 * Handles a pooled dart's flight, its strikes and its stop at a block. The component's enabled
 * flag doubles as the in-flight mark: Launch sets it, OnHitBlock clears it, and contacts count
 * only in between.
 */
#include "hero/skills/Hero1Dart.h"

#include "combat/IImpactableObject.h"
#include "combat/skills/ISkill.h"
#include "core/config/GameStatic.h"
#include "engine/content/Fields.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "stage/DefinedImpactableObject.h"

using namespace Engine;

namespace XLQ::Combat {

void Hero1Dart::Describe(Fields& fields) {
    Projectile::Describe(fields);
    fields("box2d", box2d);
}

void Hero1Dart::Launch(Vec2 start, Vec2 direction, float speed, float life) {
    // A dart that stuck in a wall comes back from the pool with its collider and its flight switched off.
    if (box2d) box2d->SetEnabled(true);
    SetEnabled(true);
    Projectile::Launch(start, direction, speed, life);
    LookDirection(direction);
}

void Hero1Dart::OnTriggerEnter(Collider& other) {
    // A stuck dart waits a second before it is disabled; a contact in that time must neither
    // strike nor restart the wait.
    if (!IsEnabled()) return;
    if (const auto target = Gameplay::DefinedImpactableObject::GetImpactableObject(other)) {
        if (iSkill) iSkill->ImpactOnTarget(*target);
        return;
    }
    OnHitBlock();
}

void Hero1Dart::OnHitBlock() {
    // Drops a call already waiting under this name, so that the one-second wait below counts from
    // the impact.
    CancelCalls(GameStatic::disableObject);
    if (box2d) box2d->SetEnabled(false);
    StopMove();
    SetEnabled(false);
    CallLater(GameStatic::disableObject, 1, [this] { DisableObject(); });
    ShowFxHitBlock();
}

}  // namespace XLQ::Combat
