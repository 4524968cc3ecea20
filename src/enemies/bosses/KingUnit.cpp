/*
 * Sets up the king's states and the changes between them, with hovering as the hub. From there he
 * patrols when his timer runs out, chases a target out of reach or casts at one within it; patrol
 * leads back to hovering or into the chase. Both states draw a fresh random limit at each entry.
 */
#include "enemies/bosses/KingUnit.h"

#include <glm/geometric.hpp>

#include "combat/IComponentManager.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/skills/ISkillManager.h"
#include "combat/states/LifeStates.h"
#include "combat/states/StateMachine.h"
#include "enemies/flying/MosquitoStates.h"
#include "enemies/unit/SeenTarget.h"
#include "engine/physics/Body.h"
#include "engine/platform/Random.h"
#include "engine/scene/Transform.h"

namespace XLQ::Enemies {

void Boss2StateMachine::InitStates() {
    EnemyStateMachine::InitStates();
    idleState = CreateState<Boss2IdleState>();
    DefineStates(idle, idleState);
    DefineStates(move, CreateState<Boss2MoveState>());
    DefineStates(die, CreateState<Combat::DieState>());
    // The chase is shared with the mosquito, so changing that state changes the king too.
    DefineStates(chase, CreateState<MosquitoChaseState>());
}

void Boss2IdleState::EnterState() {
    // Without this reset a second hover would begin with the first one's time already used up.
    timeState = 0;
    maxTimeState = Engine::Random::Range(2.0f, 3.0f);
    IdleState::EnterState();
}

void Boss2IdleState::UpdateState(float dt) {
    // Only a living target in sight is faced: one that has fallen or gone is never turned to.
    if (const auto target = SeenTarget(*skillManager)) {
        movement->FaceToTarget(&target->Transform());
        if (!skillManager->IsAvailableToCast()) return;
        if (!skillManager->IsTargetInAttackRange()) {
            // At a wall he keeps hovering, turned to the target, instead of starting a chase.
            if (movement->IsHitWall()) return;
            PlayLooping("Move");
            ChangeTo(Combat::StateMachine::chase);
            movement->MoveForward();
        } else {
            skillManager->CastSelectedSkill();
        }
        return;
    }
    // Counts only while no target is seen: after 1.5 s of hovering, a sighting holds the count at
    // 1.5 until the target is lost.
    timeState += dt;
    if (timeState <= maxTimeState) return;
    // Turned before the change, since the patrol flies the way he faces and ends at a wall.
    if (movement->IsHitWall()) movement->SetDirection(-movement->Direction(), false);
    PlayLooping("Move");
    ChangeTo(Combat::StateMachine::move);
}

void Boss2MoveState::EnterState() {
    timeState = 0;
    maxTimeState = Engine::Random::Range(2.0f, 3.0f);
    movement->ChangeSpeed(Combat::CharacterMovement::speedWalk);
    movement->SetDirection(movement->Direction(), true);
}

void Boss2MoveState::UpdateState(float dt) {
    timeState += dt;
    // Tested before the target, so on the update that ends the patrol a target in sight is left to
    // the idle state.
    if (timeState > maxTimeState || movement->IsHitWall()) {
        movement->Stop();
        ChangeTo(Combat::StateMachine::idle);
        return;
    }
    if (const auto target = SeenTarget(*skillManager)) {
        movement->FaceToTarget(&target->Transform());
        PlayLooping("Walk");
        ChangeTo(Combat::StateMachine::chase);
        movement->MoveForward();
    }
}

void Boss2Movement::MoveToward(Engine::Vec2 position) {
    const Engine::Vec2 offset = position - trans->Position();
    const float length = glm::length(offset);
    // An offset of (3, 4) at speed 10 gives (6, 8). On the point itself the length is 0, and he
    // stops instead of dividing by it.
    rigid2D->SetVelocity(length > 0 ? offset / length * currentSpeed : Engine::Vec2{0});
}

}  // namespace XLQ::Enemies
