/*
 * Carries damage results and heals from class-wide events to floating texts. A raise reaches the
 * handlers that OnAwake added, and each handler takes a fresh text copy and lets it write itself
 * over the character.
 */
#include "combat/text/CombatEffectManager.h"

#include "combat/text/CombatTextLog.h"
#include "core/config/ConfigAssetRegistry.h"
#include "engine/scene/SceneObject.h"
#include "stage/GameplayTemplates.h"

namespace XLQ::Combat {

namespace {

// Null when the templates, the copy or its text component is absent; the handlers then skip the
// text and combat goes on.
Engine::Ref<CombatTextLog> TakeText() {
    const auto* templates = ConfigAssetRegistry::GameplayTemplates();
    if (!templates) return nullptr;
    const auto copy = templates->GetTextLogInstance();
    return copy ? copy->GetComponent<CombatTextLog>() : nullptr;
}

}  // namespace

void CombatEffectManager::OnAwake() {
    onCharacterGetDamaged.Add(this, &CombatEffectManager::OnCharacterGetDamagedHandler);
    onCharacterGetHeal.Add(this, &CombatEffectManager::OnCharacterGetHealHandler);
}

// The events are static and outlive this object, so they must be emptied here. Clearing drops
// every handler, including those added by other code.
void CombatEffectManager::OnDestroyed() {
    onCharacterGetDamaged.Clear();
    onCharacterGetHeal.Clear();
}

void CombatEffectManager::InvokeCharacterGetDamaged(CharacterComponenManager& character,
                                                    const DamageResult& damageResult) {
    onCharacterGetDamaged.Raise(character, damageResult);
}

void CombatEffectManager::InvokeCharacterGetHeal(CharacterComponenManager& character, int value) {
    onCharacterGetHeal.Raise(character, value);
}

void CombatEffectManager::OnCharacterGetDamagedHandler(CharacterComponenManager& character,
                                                       const DamageResult& damageResult) {
    if (const auto text = TakeText()) text->LogDamageResult(damageResult, character);
}

void CombatEffectManager::OnCharacterGetHealHandler(CharacterComponenManager& character, int value) {
    if (const auto text = TakeText()) text->LogHealResult(value, character);
}

}  // namespace XLQ::Combat
