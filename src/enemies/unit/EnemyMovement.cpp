/*
 * Adds the hole probe after the base movement tick and carries the body's velocity across sleep.
 */
#include "enemies/unit/EnemyMovement.h"

#include "engine/physics/Body.h"

namespace XLQ::Enemies {

void EnemyMovement::UpdateComponent(float deltaTime) {
    CharacterMovement::UpdateComponent(deltaTime);
    RayCastHoleCheck();
}

void EnemyMovement::OnGoSleep() {
    // Read before the body is stopped, or waking would give back zero.
    lastVelocity = rigid2D->Velocity();
    Stop();
    rigid2D->SetVelocity({0, 0});
}

void EnemyMovement::OnWakeUp() {
    rigid2D->SetVelocity(lastVelocity);
}

}  // namespace XLQ::Enemies
