/*
 * Turns contacts into trap damage. Trigger and collision contacts both run through `OnContact`,
 * which looks up the hit target and passes it to `ImpactOnTarget`; a collider without one is
 * ignored. The damage rule is a free function, so hazards that are not a `Trap` can use it too.
 */
#include "stage/traps/Trap.h"

#include "combat/IImpactableObject.h"
#include "combat/NotImplemented.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "stage/DefinedImpactableObject.h"
#include "stage/GameplayController.h"

namespace XLQ::Gameplay {

void HurtByTrap(Combat::TrapDamage& own, Combat::IImpactableObject* target) {
    if (!target) return;
    // This writes to the caller's own value, so a later change of the general damage no longer
    // reaches a trap that has already hurt something.
    if (own.value <= 0) own.value = GameplayController::generalTrapDamage.value;
    target->GetDamagedByTrap(Combat::TrapDamage{own.value});
}

void Trap::Describe(Engine::Fields& fields) {
    fields("trapDamage", trapDamage.value);
}

void Trap::Init(Engine::Ref<Combat::ISkill>) {
    throw Combat::NotImplementedError("Binding a trap to a skill");
}

void Trap::ImpactOnTarget(Combat::IImpactableObject& target) {
    HurtByTrap(trapDamage, &target);
}

void Trap::OnTriggerEnter(Engine::Collider& other) {
    OnContact(other);
}

void Trap::OnCollisionEnter(const Engine::Collision& collision) {
    OnContact(collision.other);
}

void Trap::OnContact(Engine::Collider& other) {
    if (const auto target = DefinedImpactableObject::GetImpactableObject(other)) ImpactOnTarget(*target);
}

}  // namespace XLQ::Gameplay
