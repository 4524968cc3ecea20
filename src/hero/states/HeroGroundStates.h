#pragma once

#include "combat/states/GroundStates.h"
#include "combat/states/LifeStates.h"

// The hero's states on the ground that need no more than a few lines each. The idle, move, dash and chase states
// have headers of their own. All of them drive the animator graph by triggers (see `HeroAnimator`).
namespace XLQ::Combat {

/// The entrance at spawn. It hands over as soon as another trigger has been played, or its clip has ended.
class HeroAnimatorIntroState final : public IntroState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    /// Walks on in the held direction, or stands.
    void OnEndIntro();
};

/// Stands still in the arena (the player's own hero), or lets the base walk it off.
class HeroAnimatorVictoryState final : public VictoryState {
public:
    void EnterState() override;
};

/// The fidget after 10 s of standing.
class HeroAnimatorRelaxState final : public RelaxState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    void OnInputMoveLeft() override;
    void OnInputMoveRight() override;
    void OnInputJump() override;
    void OnInputAttack() override;
    void OnInputDash() override;
    void OnHit(int priority) override;
    void ForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) override;
};

/// Back at a checkpoint: no hit lands while the revival plays, and no command interrupts it.
class HeroAnimatorRevivalState final : public RevivalState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override;
    void OnInputMoveLeft() override {}
    void OnInputMoveRight() override {}
    void OnInputJump() override {}
    void OnInputAttack() override {}
    void OnTriggerSkill(Engine::Ref<ISkill>) override {}
    void OnHit(int) override {}
    void OnEndRevival();
};

/// The hero does not wait for a death animation: it vanishes behind its death effect at once.
class HeroAnimatorDieState final : public DieState {
public:
    void EnterState() override;
    void UpdateState(float) override {}
};

/// Defined, though nothing changes to it: a second of weapon flourish, then on in the held direction.
class HeroAnimatorToggleState final : public ToggleState {
public:
    void EnterState() override;
    void UpdateState(float dt) override;
    void OnInputMoveLeft() override;
    void OnInputMoveRight() override;
    void OnInputJump() override;
    void OnInputAttack() override;
    void OnInputStopMove() override {}
    void OnHit(int priority) override;
    void ForceByTrampolines(Engine::Vec2 position, Engine::Vec2 force) override;
    void FinishToggle();

private:
    float timeToFinish = 1;  ///< Seconds.
    float elapse = 0;
};

}  // namespace XLQ::Combat
