#pragma once

#include <vector>

#include "enemies/unit/EnemyMovement.h"

namespace XLQ::Enemies {

/// How a flyer gets about: straight at a point at its current speed, with no walking and no falling. It patrols a
/// round of points, taken from its anchors where they stand each time the unit becomes ready (so a flyer spawned
/// elsewhere patrols around its new place), and stops the body then. The round's place survives deaths.
class MosquitoMovement : public EnemyMovement {
public:
    void Describe(Engine::Fields& fields) override;

    void OnAwake(Combat::CharacterComponenManager& hub) override;
    /// Sets the velocity toward `position`, once.
    void MoveToward(Engine::Vec2 position) override;
    /// The next point of the round: the first at the first call, wrapping after the last.
    Engine::Vec2 GetDestinationMove() override;

private:
    void OnUnitReady();
    void TakePatrolPoints();

    std::vector<Engine::Ref<Engine::Transform>> transMoveDest;  ///< The anchors; at least one.
    std::vector<Engine::Vec2> moveDest;
    int moveDestIndex = -1;
};

}  // namespace XLQ::Enemies
