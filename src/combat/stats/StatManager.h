#pragma once

#include "combat/IImpactableObject.h"
#include "combat/stats/Damage.h"
#include "combat/stats/StatType.h"
#include "combat/unit/IComponent.h"
#include "core/config/ConfigLink.h"
#include "data/enemies/CharacterStatConfig.h"
#include "data/stats/AttributeStat.h"
#include "data/stats/Stats.h"
#include "engine/scene/Component.h"

namespace XLQ::Combat {

class CharacterComponenManager;
class CharacterEffectController;

/// A unit's hit points and fighting numbers, and the one way damage reaches it: every hit of a hit box, projectile or
/// skill and every trap comes through `GetDamaged` or `GetDamagedByTrap`. It raises the unit's hit, health-changed
/// and out-of-health notices, which the hub, the state machine, the effect controller, the HUD and the stage hear in
/// the order they subscribed.
///
/// Hit points reaching exactly 0 is death: out of health is raised once, and nothing lands on the unit again until
/// its next `OnReady` restores full health. The holder is not ticked.
class StatManager : public Engine::Component, public IImpactableObject, public IComponent {
public:
    /// `statConfig`, the enemy record that the stats come from; `spawnedLevel`; `originStats` for a unit without a
    /// record, such as a training dummy.
    void Describe(Engine::Fields& fields) override;

    // The unit's lifecycle, called by its hub.
    void OnAwake(CharacterComponenManager& hub) override;
    void OnStart() override;
    void OnReady() override;
    void UpdateComponent(float /*deltaTime*/) override {}
    void OnWakeUp() override {}
    void OnGoSleep() override {}

    // What a hit lands on.
    IComponentManager* Components() override;
    void GetDamaged(const Damage& damage) override;
    void GetDamagedByTrap(const TrapDamage& trapDamage) override;
    void AddRunOutOfHealthListener(Engine::Handler<> listener) override;
    void RemoveRunOutOfHealthListener(const Engine::Handler<>& listener) override;
    /// Registers the colliders of the `ImpactableObjectCollider`s below this object as belonging to it. Units do not
    /// need it: their body registers the soft body.
    void DefineItsCollider() override;

    void AddOnHitListener(Engine::Handler<int> listener);
    void RemoveOnHitListener(const Engine::Handler<int>& listener);

    /// The level the stats are taken at. Writing 0 or less takes the stage's enemy level instead.
    int SpawnedLevel() const { return spawnedLevel; }
    virtual void SetSpawnedLevel(int value);

    /// `damage` with the holder's current attack and critical points added to its numbers; the rest is unchanged.
    virtual Damage GetDamageStat(const Damage& damage) const;
    /// While on, positive hits are blocked and show "Block". An instant kill still lands.
    virtual void EnableShield(bool isEnable) { isEnableShield = isEnable; }
    bool IsShieldEnabled() const { return isEnableShield; }
    /// Heals (`CurrentHp`, up to the maximum; `Percent` is a share of the current hit points) or buffs a current
    /// stat. Buffs leave the maximum stats alone and raise nothing.
    virtual void GetCurrentStatChange(StatType stat, ValueType valueType, float changeValue);

    /// Current over maximum hit points; the boss health bar shows it.
    float HealthRate() const;
    Stats OriginStats() const { return originStats; }
    Stats CurrentStats() const { return currentStats; }

    Engine::Event<> onRunOutOfHealth;
    Engine::Event<int> onHit;  ///< With the hit's interrupt priority, for every hit that leaves the unit alive.
    Engine::Event<float, float> onHealthChanged;  ///< Current and maximum hit points.

protected:
    /// Health changed with 0, then out of health.
    virtual void OnRunOutOfHealth();
    virtual void OnHit(int priority);
    virtual void OnSpawn() {}
    /// Fills the maximum stats and restores every current one to them.
    virtual void GetStatFromConfig();

    /// Takes `lost` hit points, then either dies or tells of the hit with `priority`.
    void LoseHealth(float lost, int priority);
    void RaiseHealthChanged();

    Engine::Ref<CharacterComponenManager> componentManager;
    Engine::Ref<CharacterEffectController> effectComponent;
    std::optional<ConfigLink<CharacterStatConfig>> statConfig;
    int spawnedLevel = 1;
    Stats originStats;  ///< The maximum stats; `hp` is the maximum hit points.
    Stats currentStats;
    bool isEnableShield = false;
};

}  // namespace XLQ::Combat
