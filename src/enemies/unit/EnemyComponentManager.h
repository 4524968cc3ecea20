#pragma once

#include "combat/unit/CharacterComponenManager.h"

namespace XLQ::Gameplay {
class StatusBar;
}

namespace XLQ::Enemies {

/// The hub of every enemy, mini-boss and boss. Besides the unit's usual round it:
///
/// - sleeps while the player's hero is 20 units away or more, or while there is none: then nothing of the unit is
///   ticked, its body stands and its skeleton freezes. It wakes with the velocity it had, and runs its whole tick on
///   the waking tick. Delayed calls such as cooldowns keep counting while it sleeps; its own timers do not;
/// - shows a pooled health bar from the first time its health drops, and lets the bar go when the bar releases it;
/// - hands its death's loot to the stage at its centre.
class EnemyComponentManager : public Combat::CharacterComponenManager {
public:
    /// The tick, from the stage's per-frame list: wakes or sleeps by the hero's distance first.
    void OnUpdate(float dt) override;
    /// Tells movement, animation, stats, skills and effects, in that order.
    void OnWakeUp() override;
    void OnGoSleep() override;
    void OnRunOutOfHeal() override;
    /// Shows the change on the bound bar, taking one from the pool first. A unit at full health takes none, so that
    /// one never hurt (the unit's stats tell of its health each time it becomes ready) shows no bar.
    void OnHealthChanged(float currentHealth, float maxHealth) override;

    /// The bar showing this unit's health; empty until the unit is hurt, and again once the bar let it go.
    Engine::Ref<Gameplay::StatusBar> StatusBar() const { return statusBar; }

private:
    /// Binds a bar from the stage's pool when none is bound; an empty pool leaves the unit without one.
    void ValidateStatusBar();
    void OnStatusBarReleased();

    Engine::Ref<Gameplay::StatusBar> statusBar;
};

}  // namespace XLQ::Enemies
