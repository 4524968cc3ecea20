#pragma once

#include "combat/movement/CharacterMovement.h"

namespace XLQ::Enemies {

/// An enemy's movement: the unit's usual probes plus the hole ray ahead of its feet, so that walkers stop at edges.
/// Going to sleep it stops the body and keeps the velocity it had, which waking gives back.
class EnemyMovement : public Combat::CharacterMovement {
public:
    void UpdateComponent(float deltaTime) override;
    void OnWakeUp() override;
    void OnGoSleep() override;

protected:
    Engine::Vec2 lastVelocity{0};  ///< Units per second, when the unit fell asleep.
};

}  // namespace XLQ::Enemies
