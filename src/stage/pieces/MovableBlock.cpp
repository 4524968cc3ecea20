/*
 * Drives a platform by setting its body's velocity from a small state machine, stepped by the
 * stage's update list. A leg ends in `Arrive`, which starts the rest, and the end of the rest
 * picks the other end point. `minRangeToDest` holds the closest distance reached on the current
 * leg and reveals an overshoot.
 */
#include "stage/pieces/MovableBlock.h"

#include "engine/content/Fields.h"
#include "engine/physics/Body.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"

namespace XLQ::Gameplay {

void MovableBlock::Describe(Engine::Fields& fields) {
    fields.Required("rigid2D", rigid2D).Required("trans", trans).Required("dest1", dest1).Required("dest2", dest2);
    fields("maxSpeed", maxSpeed)("minSpeed", minSpeed)("rangeToLerpSpeed", rangeToLerpSpeed)("smooth", smooth)(
        "idleTime", idleTime);
}

void MovableBlock::OnCreated() {
    // The ends are authored below the platform; moved beside it, they stay where they are while it travels.
    for (const auto& point : {dest1, dest2})
        point->Owner().SetParent(trans->Owner().Parent(), Engine::SceneObject::Keep::World);
    // `currentDest` is still empty here, so the first leg heads for `dest1`.
    SelectDest();
    currentSpeedState = linear;
}

void MovableBlock::OnEnabled() {
    AssignUpdatableObject(true);
}

void MovableBlock::OnDisabled() {
    AssignUpdatableObject(false);
}

void MovableBlock::AssignUpdatableObject(bool isAssign) {
    if (const auto stage = GameplayManager::Instance()) stage->GameController().AssignUpdateObject(*this, isAssign);
}

void MovableBlock::SelectDest() {
    currentDest = currentDest == dest1 ? dest2 : dest1;
    // Must restart with each leg: the tiny minimum left from the last one would make the new leg
    // count as arrived at once.
    minRangeToDest = RangeToDest();
}

float MovableBlock::RangeToDest() const {
    return glm::distance(trans->Position(), currentDest->Position());
}

bool MovableBlock::HasArrived() {
    const float d = RangeToDest();
    if (d > minRangeToDest) return true;
    minRangeToDest = std::min(minRangeToDest, d);
    return d < 0.1f;
}

void MovableBlock::Arrive() {
    elapseIdle = 0;
    currentSpeedState = idleSpeed;
    rigid2D->SetVelocity({0, 0});
}

void MovableBlock::OnUpdate(float deltaTime) {
    const Engine::Vec2 toDest = currentDest->Position() - trans->Position();
    const float range = glm::length(toDest);
    // On the very end point the range is 0, and dividing by it would give no valid direction.
    const Engine::Vec2 dir = range > 0 ? toDest / range : Engine::Vec2{0, 0};
    switch (currentSpeedState) {
        case linear:
            rigid2D->SetVelocity(dir * maxSpeed);
            if (HasArrived())
                Arrive();
            else if (RangeToDest() < rangeToLerpSpeed)
                currentSpeedState = speedDown;
            break;
        case speedUp:
            // With the defaults, reaching 1.5 at 0.5 a second takes 3 seconds and 2.25 units; a
            // shorter leg ends in this state.
            if (HasArrived())
                Arrive();
            else if (glm::length(rigid2D->Velocity()) < maxSpeed)
                rigid2D->SetVelocity(rigid2D->Velocity() + dir * smooth * deltaTime);
            else
                currentSpeedState = linear;
            break;
        case speedDown:
            if (HasArrived())
                Arrive();
            else if (glm::length(rigid2D->Velocity()) > minSpeed)
                rigid2D->SetVelocity(rigid2D->Velocity() - dir * smooth * deltaTime);
            break;
        case idleSpeed:
            elapseIdle += deltaTime;
            if (elapseIdle > idleTime) {
                SelectDest();
                currentSpeedState = speedUp;
            }
            break;
    }
}

}  // namespace XLQ::Gameplay
