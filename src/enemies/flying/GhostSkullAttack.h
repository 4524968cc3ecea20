#pragma once

#include "combat/skills/CharacterSkill.h"
#include "core/pooling/ObjectPoolItem.h"

namespace XLQ::Enemies {

/// The ghost skull's single spit: it stops dead, its jaw creaks open as the fire swells in its eyes, and at timeline
/// slot 0 one pooled fireball flies from its mouth at the target's centre as it is then. Without a target it spits at
/// its next patrol point, which moves its round on. Afterwards it hovers.
class GhostSkullAttack1 : public Combat::CharacterSkill {
public:
    void Describe(Engine::Fields& fields) override;

    void EnterState() override;
    void UpdateState(float dt) override;
    void ImpactOnTarget(Combat::IImpactableObject& target) override;
    /// Sends one shot from the mouth along `direction`.
    void LaunchProjectTile(Engine::Vec2 direction);

protected:
    void OnTriggerMainEvent() override;
    /// Where it spits when it has no target.
    virtual Engine::Vec2 AimWithoutTarget();

    Common::Pooling::ObjectPoolItem projectileItem;
    float projectileSpeed = 30;    ///< Units per second.
    float projectileTimeLife = 1;  ///< Seconds of flight.
    Engine::Ref<Engine::Transform> startPoint;
    Engine::Vec2 hitPoint{0};
};

/// The volley: the same spit, with one fireball at each slot of its timeline, each half as hot as the skull's plain
/// damage. Without a target it spits at the ground below it.
class GhostSkullAttack2 final : public GhostSkullAttack1 {
protected:
    void SetUpSkillActions() override;
    void UpdateSkillStat() override;
    Engine::Vec2 AimWithoutTarget() override;
};

}  // namespace XLQ::Enemies
