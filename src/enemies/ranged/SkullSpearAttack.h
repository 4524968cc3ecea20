#pragma once

#include "combat/skills/CharacterSkill.h"
#include "core/pooling/ObjectPoolItem.h"

namespace XLQ::Enemies {

class SkullSpear;

/// The bone lancer's throw: it marks where its target stands as it starts, and at timeline slot 0, unless a stronger
/// blow broke the throw, hurls a pooled spear at that mark in an arc. The push grows with the distance, as if the mark
/// were never nearer than 3 units; without a target it throws its reach ahead. After the throw it stands.
class SkullSpearAttack final : public Combat::CharacterSkill {
public:
    static constexpr float MIN_DISTANCE = 3;  ///< Units.

    void Describe(Engine::Fields& fields) override;

    void EnterState() override;
    void ImpactOnTarget(Combat::IImpactableObject& target) override;
    void LaunchSpear();
    SkullSpear& GetSpear();

protected:
    void OnTriggerMainEvent() override;

private:
    Common::Pooling::ObjectPoolItem spearPoolItem;
    Engine::Ref<Engine::Transform> launchPosition;
    Engine::Vec2 forcePerMeter{250, 50};  ///< Across: per unit of distance; up: whatever the distance.
    Engine::Vec2 targetPos{0};
};

}  // namespace XLQ::Enemies
