#pragma once

#include "combat/states/UnitState.h"

namespace XLQ::Combat {

/// "Intro": plays the unit's entrance, which nothing interrupts, then walks on in the held direction or idles.
class IntroState : public UnitState {
public:
    std::string Name() override { return "Intro"; }
    void EnterState() override;
    /// Hands over once the clip is within 0.1 s of its end; right is tested before left.
    void UpdateState(float dt) override;
};

/// "Revival": back at a checkpoint. With a direction held on entry the unit walks on at once, left tested first;
/// otherwise it plays the revival and then hands over as the intro does. It takes moves, jumps, attacks and skills.
class RevivalState : public UnitState {
public:
    std::string Name() final { return "Revival"; }
    void InitState(IComponentManager& componentManager) final { UnitState::InitState(componentManager); }
    void EnterState() override;
    void UpdateState(float dt) override;
    void OnInputMoveLeft() override;
    void OnInputMoveRight() override;
    void OnInputJump() override;
    void OnInputAttack() override;
    void OnTriggerSkill(Engine::Ref<ISkill> skill) override;
    /// Plays "Hit" once, whatever the priority.
    void OnHit(int priority) override;
};

/// "Relax": the idle fidget. It goes back to "Idle" once the clip is past its length less 0.1 s, and takes the same
/// commands as the revival.
class RelaxState : public UnitState {
public:
    std::string Name() final { return "Relax"; }
    void EnterState() override;
    void UpdateState(float dt) override;
    void OnInputMoveLeft() override;
    void OnInputMoveRight() override;
    void OnInputJump() override;
    void OnInputAttack() override;
    void OnTriggerSkill(Engine::Ref<ISkill> skill) final;
    void OnHit(int priority) override;
    /// The victory rule; otherwise it stops.
    void OnVictory(int direction) override;
};

/// "Die": stops, plays the death and shows its effect, then switches the unit off near the clip's end. A dead unit
/// ignores commands, skills, hits and the victory.
class DieState : public UnitState {
public:
    std::string Name() final { return "Die"; }
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() final {}
    void OnInputMoveLeft() final {}
    void OnInputMoveRight() final {}
    void OnInputJump() final {}
    void OnInputAttack() final {}
    void OnInputStopMove() final {}
    void OnTriggerSkill(Engine::Ref<ISkill>) final {}
    void OnHit(int) final {}
};

/// "Victory": once on the ground, faces right and walks off, once per visit.
class VictoryState : public UnitState {
public:
    std::string Name() final { return "Victory"; }
    void InitState(IComponentManager& componentManager) final { UnitState::InitState(componentManager); }
    void UpdateState(float dt) override;
    void ExitState() final { isActiveAction = false; }
    void OnInputMoveLeft() final {}
    void OnInputMoveRight() final {}
    void OnInputJump() final {}
    void OnInputAttack() final {}
    void OnInputStopMove() final {}
    void OnTriggerSkill(Engine::Ref<ISkill>) final {}

protected:
    bool isActiveAction = false;  ///< The walk-off has started in this visit; a subclass may set it to stay still.
};

}  // namespace XLQ::Combat
