/*
 * Moves a flyer by setting its body's velocity directly and hands out its patrol points in turn.
 * The points are positions copied from the anchors, so anchors that move later don't shift the
 * round until the unit is next ready.
 */
#include "enemies/flying/MosquitoMovement.h"

#include <glm/geometric.hpp>
#include <stdexcept>

#include "combat/unit/CharacterComponenManager.h"
#include "engine/content/Fields.h"
#include "engine/physics/Body.h"
#include "engine/scene/Transform.h"

namespace XLQ::Enemies {

void MosquitoMovement::Describe(Engine::Fields& fields) {
    EnemyMovement::Describe(fields);
    fields("transMoveDest", transMoveDest);
    fields.Check(!transMoveDest.empty(), "transMoveDest", "needs at least one point to patrol");
}

void MosquitoMovement::OnAwake(Combat::CharacterComponenManager& hub) {
    EnemyMovement::OnAwake(hub);
    TakePatrolPoints();
    hub.AddOnReadyListener({this, &MosquitoMovement::OnUnitReady});
}

void MosquitoMovement::OnUnitReady() {
    TakePatrolPoints();
    rigid2D->SetVelocity({0, 0});
}

void MosquitoMovement::TakePatrolPoints() {
    moveDest.clear();
    for (const auto& anchor : transMoveDest) moveDest.push_back(anchor->Position());
}

void MosquitoMovement::MoveToward(Engine::Vec2 position) {
    const Engine::Vec2 offset = position - trans->Position();
    const float length = glm::length(offset);
    // The offset is scaled to the current speed: (3, 4) at speed 10 gives (6, 8). The zero check
    // avoids dividing by zero when the flyer is already there.
    rigid2D->SetVelocity(length > 0 ? offset / length * currentSpeed : Engine::Vec2{0});
}

Engine::Vec2 MosquitoMovement::GetDestinationMove() {
    if (moveDest.empty()) throw std::logic_error("a flyer has no point to patrol");
    // Starting from -1, the first call gives index 0; with three points, index 2 is followed by 0.
    moveDestIndex = (moveDestIndex + 1) % int(moveDest.size());
    return moveDest[moveDestIndex];
}

}  // namespace XLQ::Enemies
