#pragma once

#include "combat/skills/ISkill.h"
#include "combat/stats/Damage.h"
#include "core/pooling/ObjectPoolItem.h"
#include "engine/scene/Component.h"

namespace XLQ::Combat {

/// For developer scenes: throws a pooled projectile along its object's facing at a steady rhythm and deals its own
/// hit to what the projectile strikes, as a launcher's skill would. It is a skill only in name: no unit casts it, and
/// it turns down every command. Its projectiles fly on its own object's layer, as a launcher puts them on its side's.
class ProjectileDrill final : public Engine::Component, public ISkill {
public:
    /// `projectile`; `interval`, `speed` and `timeLife` of the throws; `damage` and its numbers `value`,
    /// `critRateProp` and `critDamageProp`, which a skill would take from its unit.
    void Describe(Engine::Fields& fields) override;

    /// Throws one projectile now.
    void Throw();

    std::string Name() override { return "ProjectileDrill"; }
    void ImpactOnTarget(IImpactableObject& target) override;
    void OnFinishCausingDamage() override {}
    void ReportTargetTakeDamage(float damage) override { dealt += damage; }
    float HorizontalRange() override { return 0; }
    float VerticleRange() override { return 0; }
    bool IsAvailable() override { return true; }
    float Dealt() const { return dealt; }

    // What a unit's machine would ask of a skill; a drill has no unit.
    void InitState(IComponentManager&) override { Refuse(); }
    void UpdateState(float) override {}
    void EnterState() override { Refuse(); }
    void ExitState() override {}
    void OnInputMoveLeft() override { Refuse(); }
    void OnInputMoveRight() override { Refuse(); }
    void OnInputJump() override { Refuse(); }
    void OnInputAttack() override { Refuse(); }
    void OnInputTool() override { Refuse(); }
    void OnInputDash() override { Refuse(); }
    void OnInputStopMove() override { Refuse(); }
    void OnTriggerSkill(Engine::Ref<ISkill>) override { Refuse(); }
    void OnHit(int) override {}
    void OnVictory(int) override {}
    void OnHitClimbBlock() override {}
    void ForceByTrampolines(Engine::Vec2, Engine::Vec2) override {}
    void OnSwitchAiMode() override {}
    void OnUnitTargetableChanged(Engine::Ref<IComponentManager>) override {}
    void OnAwake() override {}
    void OnStart() override {}
    void InitSkill() override {}
    void OnRefreshed() override {}
    void BeTriggered() override { Throw(); }

private:
    void OnEnabled() override;
    [[noreturn]] void Refuse() const;

    Common::Pooling::ObjectPoolItem projectile;
    float interval = 1.5f;  ///< Seconds between throws; 0 or less throws only when asked.
    float speed = 12;       ///< Units a second.
    float timeLife = 2;     ///< Seconds of flight.
    Damage damage;
    float dealt = 0;  ///< Hit points taken by all its throws, after defence.
};

}  // namespace XLQ::Combat
