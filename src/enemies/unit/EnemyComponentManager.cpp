/*
 * Decides each tick, from the hero's distance, whether the unit is awake, and runs the base hub's
 * tick only then. Sleeping and waking go to the base first and then to the components in one fixed
 * order. Health changes take another path: they bind a pooled bar when one is needed and push the
 * numbers to it, until the unit's death or the bar's release drops the reference.
 */
#include "enemies/unit/EnemyComponentManager.h"

#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/skills/CharacterSkillManager.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/unit/CharacterEffectController.h"
#include "core/config/ConfigAssetRegistry.h"
#include "engine/scene/SceneObject.h"
#include "stage/GameplayController.h"
#include "stage/GameplayTemplates.h"
#include "stage/hud/StatusBar.h"

namespace XLQ::Enemies {

void EnemyComponentManager::OnUpdate(float dt) {
    // The test is strict: at exactly 20 units the unit is far.
    if (Gameplay::GameplayController::IsNearByPlayer(Transform().Position())) {
        // Waking comes before the base tick, so movement has its velocity back when it is ticked
        // in this same call.
        if (isSleeping) OnWakeUp();
        CharacterComponenManager::OnUpdate(dt);
    } else if (!isSleeping) {
        OnGoSleep();
    }
}

void EnemyComponentManager::OnWakeUp() {
    CharacterComponenManager::OnWakeUp();
    CharacterMovement().OnWakeUp();
    CharacterAnimation().OnWakeUp();
    StatManager().OnWakeUp();
    SkillManager().OnWakeUp();
    EffectController().OnWakeUp();
}

void EnemyComponentManager::OnGoSleep() {
    CharacterComponenManager::OnGoSleep();
    CharacterMovement().OnGoSleep();
    CharacterAnimation().OnGoSleep();
    StatManager().OnGoSleep();
    SkillManager().OnGoSleep();
    EffectController().OnGoSleep();
}

void EnemyComponentManager::OnRunOutOfHeal() {
    CharacterComponenManager::OnRunOutOfHeal();
    GenerateLootItem(centerTrans ? centerTrans->Position() : Transform().Position());
    // The bar heard the death too: it empties and lets go by itself, so it is only forgotten here.
    statusBar = nullptr;
}

void EnemyComponentManager::OnHealthChanged(float currentHealth, float maxHealth) {
    // Only an unbound unit is turned away: with no bar, 100 of 100 returns and 99 of 100 goes on
    // to bind one, while a bound bar still hears of a heal back to 100.
    if (!statusBar && currentHealth >= maxHealth) return;
    ValidateStatusBar();
    if (statusBar) statusBar->UpdatePlayerHealthView(currentHealth, maxHealth);
}

void EnemyComponentManager::ValidateStatusBar() {
    if (statusBar) return;
    const auto object = ConfigAssetRegistry::GameplayTemplates()->GetStatusBarInstance();
    if (!object) return;
    const auto bar = object->GetComponent<Gameplay::StatusBar>();
    if (!bar) return;
    // Set only once both the object and its component are found, so a failed try leaves it null
    // and the next loss of health tries again.
    statusBar = bar;
    bar->GetTargetCharacter(*this);
    bar->onRelease.Add({this, &EnemyComponentManager::OnStatusBarReleased});
}

void EnemyComponentManager::OnStatusBarReleased() {
    if (!statusBar) return;
    // Unsubscribing needs the reference, so it comes before the reference is cleared.
    statusBar->onRelease.Remove({this, &EnemyComponentManager::OnStatusBarReleased});
    statusBar = nullptr;
}

}  // namespace XLQ::Enemies
