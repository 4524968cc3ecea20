/*
 * Keeps a breakable's health: enabling registers its collider and refills the health, GetDamaged
 * lowers it, and OnBroke, which derived kinds extend, runs when it reaches 0 or less.
 */
#include "stage/pieces/BreakableObject.h"

#include "combat/stats/Damage.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/physics/BoxCollider.h"
#include "stage/DefinedImpactableObject.h"

namespace XLQ::Gameplay {

void BreakableObject::Describe(Engine::Fields& fields) {
    fields.Required("objectCollider", objectCollider)("sfxBroke", sfxBroke)("originHealth", originHealth);
    // At 0 the guard in GetDamaged would turn away every blow, and the object could never break.
    fields.Check(originHealth > 0, "originHealth", "must be above 0");
}

void BreakableObject::OnEnabled() {
    DefineItsCollider();
    currentHealth = originHealth;
}

void BreakableObject::DefineItsCollider() {
    DefinedImpactableObject::DefineImpactableCollider(*objectCollider, *this);
}

void BreakableObject::GetDamaged(const Combat::Damage& damage) {
    // Two blades can land in one batch of contacts: what is broken breaks once.
    if (currentHealth <= 0) return;
    // The one-hit value is a marker and is not subtracted. Otherwise, 3 health hit twice for 2
    // goes to 1, then to -1, which breaks it.
    currentHealth = damage.value == Combat::Damage::oneHit ? 0 : currentHealth - damage.value;
    if (currentHealth <= 0) OnBroke();
}

void BreakableObject::OnBroke() {
    if (sfxBroke) SoundManager::Instance().PlaySfxGameplay(*sfxBroke);
}

}  // namespace XLQ::Gameplay
