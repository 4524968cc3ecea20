#pragma once

#include "combat/skills/CharacterSkill.h"
#include "core/pooling/ObjectPoolItem.h"
#include "engine/physics/Layers.h"

namespace XLQ::Enemies {

/// The wall archer's shot, which is also its whole watch: while its target is in sight it stays in this state,
/// turning its upper body along a sight line to the target, and each time the shot is ready it draws, looses a pooled
/// arrow along that line at timeline slot 0, and aims again. The first time it sees anyone it waits half its cooldown
/// before the first shot. While it draws it holds the line it had, so stepping aside makes it miss. A target out of
/// sight sends it back to "Idle". Its name is always "Attack"; the clip it plays is named like its object.
class SniperAttack final : public Combat::CharacterSkill {
public:
    void Describe(Engine::Fields& fields) override;

    std::string Name() override { return "Attack"; }
    /// Enters "Attack" ready or not; aiming begins at once when the target is in sight.
    void BeTriggered() override;
    void EnterState() override {}
    void UpdateState(float dt) override;
    void ImpactOnTarget(Combat::IImpactableObject& target) override;

    /// Faces the target and lays the sight line on it: to what the line meets first within reach, or to the
    /// target's centre when it meets nothing.
    void LookAtTarget();
    void Fire();
    void LaunchProjectTile(Engine::Vec2 direction);

    Engine::Vec2 HitPoint() const { return hitPoint; }
    bool IsLookingAtTarget() const { return isLookingAtTarget; }

protected:
    void OnAnimationEnd() override;
    void OnTriggerMainEvent() override;

private:
    Engine::Ref<Engine::Transform> startPoint;  ///< The arrow's nock.
    bool isLookingAtTarget = false;
    Engine::LayerMask whatIsBlock;  ///< What stops the sight line: the foes' bodies and solid ground.
    Engine::Vec2 hitPoint{0};
    Common::Pooling::ObjectPoolItem projectileItem;
    float projectileSpeed = 30;                 ///< Units per second.
    float projectileTimeLife = 1;               ///< Seconds of flight.
    Engine::Ref<Engine::Transform> targetBone;  ///< What the upper body turns to.
    bool isOpponentInTheSight = false;          ///< Someone has been seen once, ever.
};

}  // namespace XLQ::Enemies
