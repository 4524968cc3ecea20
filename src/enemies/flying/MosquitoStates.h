#pragma once

#include "combat/states/GroundStates.h"

namespace XLQ::Enemies {

/// "Idle" of a flyer: it hovers 2 to 3 s, then flies on to its next patrol point. When it sees its target it faces
/// it, and once it may cast it flies at a target out of reach or strikes one in reach.
class MosquitoIdleState final : public Combat::IdleState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}

private:
    float timeState = 0;
    float maxTimeState = 2;
};

/// "Move": flies straight to the patrol point, hovers there ("Idle") and takes the next one; it gives chase as soon
/// as it sees its target.
class MosquitoMoveState final : public Combat::MoveState {
public:
    /// A distance this close to the point, squared, is there.
    static constexpr float REACHED_SQUARED = 0.06f;

    void InitState(Combat::IComponentManager& componentManager) override;
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}

private:
    void OnUnitReady();

    Engine::Vec2 currentDest{0};
};

/// "Chase": flies straight at the target's centre at chasing speed and strikes once it is in reach; back to "Idle",
/// hovering, once the target is out of sight.
class MosquitoChaseState final : public Combat::ChaseState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override {}

protected:
    virtual void ChangeToIdleState();
};

}  // namespace XLQ::Enemies
