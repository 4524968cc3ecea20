#pragma once

#include "combat/states/GroundStates.h"

namespace XLQ::Combat::Dev {

/// Stands for a moment, then chases a target it knows of, or else walks a stretch.
class SparringIdleState final : public IdleState {
public:
    explicit SparringIdleState(float restTime) : restTime(restTime) {}

    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}

private:
    float restTime;  ///< Seconds.
    float rested = 0;
};

/// Walks ahead for a while, turning back at walls and at the ends of its beat, then stands again.
class SparringPatrolState final : public MoveState {
public:
    SparringPatrolState(float walkTime, float beat) : walkTime(walkTime), beat(beat) {}

    void InitState(IComponentManager& componentManager) override;
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override;

private:
    float walkTime;  ///< Seconds of one walk.
    float beat;      ///< How far from its post it walks, in units.
    float walked = 0;
    Engine::Vec2 post{0};
};

/// Runs at the target, and strikes once it is in reach and the next attack is ready.
class SparringChaseState final : public ChaseState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override;

private:
    bool waiting = false;  ///< In reach, with the attack not ready yet.
};

}  // namespace XLQ::Combat::Dev
