#pragma once

#include "combat/skills/CharacterSkill.h"
#include "core/pooling/ObjectPoolItem.h"

namespace XLQ::Enemies {

/// The ember mage's cast: an ember gathers and swells in its raised hand, and at timeline slot 0 a pooled orb leaves
/// the hand after the target it had when the cast began. With no target then, nothing is cast. After it the mage
/// stands.
class MageBaseAttack final : public Combat::CharacterSkill {
public:
    void Describe(Engine::Fields& fields) override;

    void EnterState() override;
    void ImpactOnTarget(Combat::IImpactableObject& target) override;

protected:
    void OnTriggerMainEvent() override;

private:
    Common::Pooling::ObjectPoolItem bulletPoolItem;
    Engine::Ref<Engine::Transform> launchPos;
    Engine::Ref<Combat::IComponentManager> target;
};

}  // namespace XLQ::Enemies
