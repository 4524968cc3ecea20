#pragma once

#include "combat/skills/CharacterSkill.h"
#include "core/pooling/ObjectPoolItem.h"

namespace XLQ::Enemies {

/// The axe brute's throw: at timeline slot 0 a pooled shot leaves the throwing hand straight ahead, along the
/// brute's facing, and hurts the first foe it meets. After the throw the brute stands.
class ShugokiRangeAttack final : public Combat::CharacterSkill {
public:
    void Describe(Engine::Fields& fields) override;

    void ImpactOnTarget(Combat::IImpactableObject& target) override;
    /// Sends one shot along `direction`.
    void LaunchProjectTile(Engine::Vec2 direction);

protected:
    void OnTriggerMainEvent() override;

private:
    Engine::Ref<Engine::Transform> throwPoint;
    Common::Pooling::ObjectPoolItem projectileItem;
    float projectileSpeed = 30;    ///< Units per second.
    float projectileTimeLife = 1;  ///< Seconds of flight.
};

}  // namespace XLQ::Enemies
