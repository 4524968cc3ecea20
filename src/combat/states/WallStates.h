#pragma once

#include "combat/states/UnitState.h"

namespace Engine {
class Transform;
}

namespace XLQ::Combat {

/// "SlideWall": sliding down a wall. No skill starts here; hits do not interrupt.
class SlideWallState : public UnitState {
public:
    std::string Name() override { return "SlideWall"; }
    void UpdateState(float) override { Refuse("UpdateState"); }
    void EnterState() override { Refuse("EnterState"); }
    void ExitState() override { Refuse("ExitState"); }
    void OnInputMoveLeft() override { Refuse("OnInputMoveLeft"); }
    void OnInputMoveRight() override { Refuse("OnInputMoveRight"); }
    void OnInputJump() override { Refuse("OnInputJump"); }
    void OnInputAttack() override { Refuse("OnInputAttack"); }
    void OnInputStopMove() override { Refuse("OnInputStopMove"); }
    void OnHit(int) final {}
    /// The victory rule; otherwise its own stop, then it moves off the wall it faces.
    void OnVictory(int direction) override;
};

/// "WallJump": leaping off a wall. Skills and darts are refused unless a subclass allows them.
class WallJumpState : public UnitState {
public:
    std::string Name() override { return "WallJump"; }
    void UpdateState(float) override { Refuse("UpdateState"); }
    void EnterState() override { Refuse("EnterState"); }
    void ExitState() override { Refuse("ExitState"); }
    void OnInputMoveLeft() override { Refuse("OnInputMoveLeft"); }
    void OnInputMoveRight() override { Refuse("OnInputMoveRight"); }
    void OnInputJump() override { Refuse("OnInputJump"); }
    void OnInputAttack() override { Refuse("OnInputAttack"); }
    void OnInputStopMove() override { Refuse("OnInputStopMove"); }
    void OnTriggerSkill(Engine::Ref<ISkill>) override { Refuse("OnTriggerSkill"); }
    void OnHit(int) final {}
    /// As the jump's.
    void OnVictory(int direction) override;
};

/// "Climb": pulling up over a ledge, along three waypoints of the level that the hero's climb tweens through.
class ClimbState : public UnitState {
public:
    std::string Name() override { return "Climb"; }
    void InitState(IComponentManager& componentManager) override;
    /// Plays "Climb" looping.
    void EnterState() override;
    /// Forgets the start and end of the ledge.
    void ExitState() override;
    virtual void SetClimbPosition(Engine::Ref<Engine::Transform> climbStartPoint,
                                  Engine::Ref<Engine::Transform> climbMidPoint,
                                  Engine::Ref<Engine::Transform> climbEndPoint);

protected:
    Engine::Ref<Engine::Transform> trans;  ///< The unit's.
    Engine::Ref<Engine::Transform> climbStartPoint, climbMidPoint, climbEndPoint;
};

}  // namespace XLQ::Combat
