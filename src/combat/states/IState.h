#pragma once

#include <string>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace XLQ::Combat {

class IComponentManager;
class ISkill;

/// One state of a unit's state machine. The machine ticks the current state and hands it every command, hit and
/// event of the unit; the state decides what each means now. A state that cannot take a command at all throws
/// `NotImplementedError` from its handler before changing anything: that is how a command is turned down.
class IState {
public:
    virtual ~IState() = default;

    /// The key the machine stores the state under, which is also the name other states change to.
    virtual std::string Name() = 0;
    /// Once, when the machine defines the state: the state takes its handles to the unit's parts.
    virtual void InitState(IComponentManager& componentManager) = 0;
    /// Each tick while current; seconds of game time.
    virtual void UpdateState(float deltaTime) = 0;
    virtual void EnterState() = 0;
    /// Also when the machine changes to the state that is current already.
    virtual void ExitState() = 0;
    virtual void OnInputMoveLeft() = 0;
    virtual void OnInputMoveRight() = 0;
    virtual void OnInputJump() = 0;
    virtual void OnInputAttack() = 0;
    virtual void OnInputTool() = 0;
    virtual void OnInputDash() = 0;
    virtual void OnInputStopMove() = 0;
    /// A skill or darts command: the state lets the skill start, or not. The skill may be missing.
    virtual void OnTriggerSkill(Engine::Ref<ISkill> skill) = 0;
    /// The unit was hit with that interrupt priority.
    virtual void OnHit(int priority) = 0;
    /// The stage was won; the direction of the last checkpoint (1 or -1), or 0.
    virtual void OnVictory(int direction) = 0;
    virtual void OnHitClimbBlock() = 0;
    virtual void ForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) = 0;
    virtual void OnSwitchAiMode() = 0;
    /// A unit became ready or died.
    virtual void OnUnitTargetableChanged(Engine::Ref<IComponentManager> unit) = 0;
};

}  // namespace XLQ::Combat
