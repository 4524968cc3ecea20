#pragma once

#include "combat/skills/BaseAttack.h"
#include "core/pooling/ObjectPoolItem.h"

namespace XLQ::Combat {
class SkillImpacter;
}

namespace XLQ::Enemies {

/// The gate captain's double cut: down and back up with one blade, so its box opens at timeline slot 0 and again at
/// slot 1, unless a stronger hit has broken the swing. Otherwise the plain melee attack. Needs two slots.
class MiniBoss1BaseAttack final : public Combat::BaseAttack {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void SetUpSkillActions() override;
};

/// The captain's dash through his target: he sinks low, then at slot 0 bursts the way he faces at `dashSpeed` with
/// his blade's box open, which no stronger hit closes, and at slot 1 stops. Leaving the state for any reason stops
/// him and closes the box at once. It hits four times as hard as his plain damage, and counts as ready again at the
/// start of the stage whatever its cooldown. Needs two slots.
class MiniBoss1DashAttack final : public Combat::CharacterSkill {
public:
    void Describe(Engine::Fields& fields) override;

    void OnStart() override;
    void EnterState() override;
    void ExitState() override;
    void ImpactOnTarget(Combat::IImpactableObject& target) override;

    /// Slot 1: the burst is spent.
    void StopDash();

protected:
    void SetUpSkillActions() override;
    void OnAnimationEnd() override;
    void OnTriggerMainEvent() override;
    void UpdateSkillStat() override;

private:
    Engine::Ref<Combat::SkillImpacter> skillImpacter;  ///< The blade ahead of him through the dash; its life is 0.
    float dashSpeed = 7;                               ///< Units per second.
};

/// The captain's long cut: a flat sweep at slot 0 that throws a pooled wave of light straight ahead, three times as
/// hard as his plain damage; his blade's own box stays shut. An empty pool throws nothing, and the sweep plays on.
class MiniBoss1LongAttack final : public Combat::BaseAttack {
public:
    void Describe(Engine::Fields& fields) override;

    void OnStart() override;
    void LaunchSlash();

protected:
    void OnTriggerMainEvent() override;
    void UpdateSkillStat() override;

private:
    Common::Pooling::ObjectPoolItem slashPoolItem;
    Engine::Ref<Engine::Transform> launchPosition;
    float projectileSpeed = 30;    ///< Units per second.
    float projectileTimeLife = 1;  ///< Seconds of flight.
};

}  // namespace XLQ::Enemies
