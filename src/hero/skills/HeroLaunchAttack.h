#pragma once

#include "combat/skills/CharacterSkill.h"
#include "core/pooling/ObjectPoolItem.h"

namespace XLQ::Gameplay {
class DartsChargerView;
}

namespace XLQ::Combat {

/// The hero's darts: a gauge that fills by `chargeSpeed` units a second up to `maxDarts`, and throws that cost one
/// unit each, straight ahead. A throw never changes the hero's state: it can be made while running, jumping or
/// falling. It needs more than one unit in the gauge, and waits out its cooldown.
///
/// Only the player's own hero shows its gauge on the stage's view; the arena opponent charges one of its own.
class HeroLaunchAttack final : public CharacterSkill {
public:
    /// The skill's fields, and `launchPos`, `projectileItem`, `projectileSpeed`, `maxDarts`, `chargeSpeed`,
    /// `dartsTimeLife`.
    void Describe(Engine::Fields& fields) override;

    void OnStart() override;
    bool IsAvailable() override { return isReady && currentVolume > 1; }
    /// Throws one dart, when there is one to throw.
    void BeTriggered() override;
    void EnterState() override;
    void ImpactOnTarget(IImpactableObject& target) override;
    bool IsEnoughDarts() const { return currentVolume > 1; }
    float CurrentVolume() const { return currentVolume; }
    void LaunchProjectile();

    // The darts are never the machine's state; these only matter if they were.
    void OnInputMoveLeft() override {}
    void OnInputMoveRight() override {}
    void OnInputStopMove() override {}
    void OnTriggerSkill(Engine::Ref<ISkill>) override {}

protected:
    void UpdateSkillStat() override;
    void OnAnimationEnd() override {}

private:
    void OnFrame(float dt) override;

    Engine::Ref<Engine::Transform> launchPos;
    Common::Pooling::ObjectPoolItem projectileItem;
    float projectileSpeed = 30;
    float maxDarts = 3;
    float chargeSpeed = 2;  ///< Gauge units per second.
    float currentVolume = 0;
    Engine::Ref<Gameplay::DartsChargerView> dartsChargerView;
    float dartsTimeLife = 1;  ///< Seconds a dart flies.
};

}  // namespace XLQ::Combat
