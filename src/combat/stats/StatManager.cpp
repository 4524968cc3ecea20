/*
 * Turns a stat record and a level into maximum stats, copies them into the current ones, and lets
 * damage, heals and buffs change only that copy. A hit is first weighed against shield and
 * defence, then taken off the hit points, and ends in LoseHealth, which picks between the hit
 * notice and death. Listeners are called directly from these methods, after the hit points have
 * been written. Start fills the stats silently, while ready fills them again and tells the
 * listeners.
 */
#include "combat/stats/StatManager.h"

#include <algorithm>

#include "combat/skills/ISkill.h"
#include "combat/text/CombatEffectManager.h"
#include "combat/unit/CharacterComponenManager.h"
#include "combat/unit/CharacterEffectController.h"
#include "data/stats/PropertyStatUtils.h"
#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "stage/DefinedImpactableObject.h"
#include "stage/GameplayManager.h"
#include "stage/ImpactableObjectCollider.h"

namespace XLQ::Combat {

namespace {

// Falls back to level 1 where no stage is running.
int StageEnemyLevel() {
    const auto stage = Gameplay::GameplayManager::Instance();
    return stage ? stage->GetEnemySpawnLevel() : 1;
}

}  // namespace

void StatManager::Describe(Engine::Fields& fields) {
    fields("statConfig", statConfig)("spawnedLevel", spawnedLevel)("originStats", originStats);
    fields.Action("EnableShield", this, &StatManager::EnableShield);
}

void StatManager::OnAwake(CharacterComponenManager& hub) {
    componentManager = &hub;
    effectComponent = &hub.EffectController();
    // OnSpawn is virtual, so a derived holder's own version runs on the hub's ready notice.
    hub.AddOnReadyListener({this, &StatManager::OnSpawn});
}

void StatManager::OnStart() {
    GetStatFromConfig();
}

void StatManager::OnReady() {
    GetStatFromConfig();
    RaiseHealthChanged();
}

IComponentManager* StatManager::Components() {
    return componentManager.Get();
}

void StatManager::GetDamaged(const Damage& damage) {
    // A dead unit ignores further hits, which keeps a second blow in the same frame from raising
    // death again.
    if (currentStats.hp <= 0) return;
    if (effectComponent) effectComponent->ShowTakeDamageEffect(damage.damageEffect);

    // Tested ahead of the shield, and takes exactly what is left: with 30 hit points, 30 are lost
    // and the unit is at 0.
    if (damage.value == Damage::oneHit) {
        LoseHealth(currentStats.hp, damage.priority);
        return;
    }
    if (damage.value > 0) {
        if (isEnableShield) {
            if (componentManager)
                CombatEffectManager::InvokeCharacterGetDamaged(*componentManager, {.isBlocked = true});
            // Leaves before LoseHealth, so a blocked hit raises neither the hit notice nor a
            // health change.
            return;
        }
        const DamageResult result = Utilities::PropertyStatUtils::CalculateDamageTaken(
            damage.value, currentStats.def, damage.critRateProp, damage.critDamageProp);
        // The text and the source get the full result even when it exceeds what is left. With 10
        // hit points and a result of 25, both are given 25, the hit points drop to -15, and
        // LoseHealth brings them back to 0.
        currentStats.hp -= result.value;
        if (componentManager) CombatEffectManager::InvokeCharacterGetDamaged(*componentManager, result);
        if (damage.source) damage.source->ReportTargetTakeDamage(result.value);
    }
    // The loss is already taken off above, so this only settles death or survival. A hit with a
    // value of 0 also comes here and still raises the hit notice.
    LoseHealth(0, damage.priority);
}

// The trap's value comes off as it is, without the defence and critical calculation of GetDamaged.
void StatManager::GetDamagedByTrap(const TrapDamage& trapDamage) {
    if (currentStats.hp <= 0) return;
    if (componentManager)
        CombatEffectManager::InvokeCharacterGetDamaged(*componentManager, {.value = trapDamage.value});
    currentStats.hp -= trapDamage.value;
    OnHit(0);
    if (currentStats.hp <= 0) {
        currentStats.hp = 0;
        OnRunOutOfHealth();
    } else {
        RaiseHealthChanged();
    }
}

void StatManager::LoseHealth(float lost, int priority) {
    currentStats.hp -= lost;
    if (currentStats.hp <= 0) {
        // Clamped before any notice goes out, so listeners read 0 and never a negative number.
        currentStats.hp = 0;
        OnRunOutOfHealth();
    } else {
        OnHit(priority);
        RaiseHealthChanged();
    }
}

void StatManager::RaiseHealthChanged() {
    onHealthChanged.Raise(currentStats.hp, originStats.hp);
}

void StatManager::AddRunOutOfHealthListener(Engine::Handler<> listener) {
    onRunOutOfHealth.Add(std::move(listener));
}

void StatManager::RemoveRunOutOfHealthListener(const Engine::Handler<>& listener) {
    onRunOutOfHealth.Remove(listener);
}

void StatManager::AddOnHitListener(Engine::Handler<int> listener) {
    onHit.Add(std::move(listener));
}

void StatManager::RemoveOnHitListener(const Engine::Handler<int>& listener) {
    onHit.Remove(listener);
}

void StatManager::OnRunOutOfHealth() {
    RaiseHealthChanged();
    onRunOutOfHealth.Raise();
}

void StatManager::OnHit(int priority) {
    onHit.Raise(priority);
}

// Takes the colliders that sit on the same object as a marker; one marker may bring several.
void StatManager::DefineItsCollider() {
    for (const auto& marker : Owner().GetComponentsInChildren<Gameplay::ImpactableObjectCollider>(true))
        for (const auto& collider : marker->Owner().GetComponents<Engine::Collider>())
            Gameplay::DefinedImpactableObject::DefineImpactableCollider(*collider, *this);
}

// Stores the level only. The stats follow at the next GetStatFromConfig.
void StatManager::SetSpawnedLevel(int value) {
    spawnedLevel = value > 0 ? value : StageEnemyLevel();
}

void StatManager::GetStatFromConfig() {
    // The stage's level is stored, so later calls keep it until the level is set again.
    if (spawnedLevel <= 0) spawnedLevel = StageEnemyLevel();
    // Without a record, originStats keeps the values read from content.
    if (statConfig) originStats = (*statConfig)->GetStatsOnLevel(spawnedLevel);
    // Overwrites every current stat, which ends all buffs as well as restoring hit points.
    currentStats = originStats;
}

// Works on a copy and reads the current stats, so buffs count: attack 20 makes a damage value of 5
// into 25.
Damage StatManager::GetDamageStat(const Damage& damage) const {
    Damage dealt = damage;
    dealt.value += currentStats.atk;
    dealt.critRateProp += currentStats.critChance;
    dealt.critDamageProp += currentStats.critDamage;
    return dealt;
}

void StatManager::GetCurrentStatChange(StatType stat, ValueType valueType, float changeValue) {
    const auto grow = [&](float& current) {
        // A percent is a fraction of the current value, so repeated buffs compound: 0.2 applied
        // twice to 50 gives 60, then 72.
        current += valueType == ValueType::Percent ? current * changeValue : changeValue;
    };
    switch (stat) {
        case StatType::CurrentHp: {
            const float change = valueType == ValueType::Percent ? currentStats.hp * changeValue : changeValue;
            // At 40 of 100 hit points, a percent heal of 0.5 adds 20 and gives 60. At 95, a flat
            // 10 stops at 100.
            currentStats.hp = std::min(originStats.hp, currentStats.hp + change);
            RaiseHealthChanged();
            if (componentManager) CombatEffectManager::InvokeCharacterGetHeal(*componentManager, int(change));
            return;
        }
        case StatType::Attack:
            return grow(currentStats.atk);
        case StatType::Def:
            return grow(currentStats.def);
        case StatType::CritRate:
            return grow(currentStats.critChance);
        case StatType::CritDmg:
            return grow(currentStats.critDamage);
        case StatType::Regen:
            return grow(currentStats.regen);
    }
}

float StatManager::HealthRate() const {
    // The check avoids dividing by zero before stats are filled; 30 of 120 gives 0.25.
    return originStats.hp > 0 ? currentStats.hp / originStats.hp : 0;
}

}  // namespace XLQ::Combat
