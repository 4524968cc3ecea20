/*
 * Gives the standing, weapon-change, walking, chasing and dashing states their shared reactions.
 * Skill commands go to LetSkillStart, and hits at most play a clip. On victory, idle, move and
 * dash hand VictoryRule a fallback to run, while the chase acts at once.
 */
#include "combat/states/GroundStates.h"

#include "combat/IComponentManager.h"
#include "combat/movement/IAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/skills/ISkillManager.h"
#include "combat/states/StateMachine.h"

namespace XLQ::Combat {

void IdleState::EnterState() {
    PlayLooping("Idle");
}

void IdleState::OnTriggerSkill(Engine::Ref<ISkill> skill) {
    LetSkillStart(skill);
}

void IdleState::OnHit(int) {
    // Only the clip changes: the unit stays in this state, and the hit's priority plays no part.
    PlayOnce("Hit");
}

void IdleState::OnVictory(int direction) {
    VictoryRule(direction, [this] {
        // The state changes before the clip starts, so "Victory" plays over whatever entering the
        // state may have started.
        ChangeTo(StateMachine::victory);
        PlayOnce("Victory");
    });
}

void IdleState::OnSwitchAiMode() {
    if (!componentManager->AiOn() || !skillManager->CurrentTarget()) return;
    // Started before the change, so a clip chosen on entering the chase can replace it.
    PlayOnce("Move");
    ChangeTo(StateMachine::chase);
}

void ToggleState::EnterState() {
    PlayLooping("Toggle");
}

void ToggleState::OnTriggerSkill(Engine::Ref<ISkill> skill) {
    LetSkillStart(skill);
}

void ToggleState::OnHit(int) {
    PlayOnce("Hit");
}

void MoveState::OnInputAttack() {
    stateMachine->Attack();
}

void MoveState::OnTriggerSkill(Engine::Ref<ISkill> skill) {
    LetSkillStart(skill);
}

void MoveState::OnVictory(int direction) {
    // The stop handler chooses where the unit stands; the clip plays over it without a change of state.
    VictoryRule(direction, [this] {
        OnInputStopMove();
        PlayOnce("Victory");
    });
}

void ChaseState::OnTriggerSkill(Engine::Ref<ISkill> skill) {
    LetSkillStart(skill);
}

void ChaseState::OnVictory(int) {
    movement->Stop();
    ChangeTo(StateMachine::victory);
    PlayOnce("Victory");
}

void DashState::OnTriggerSkill(Engine::Ref<ISkill> skill) {
    LetSkillStart(skill);
}

void DashState::OnVictory(int direction) {
    VictoryRule(direction, [this] {
        // Runs while the dash is still current, because the stop handler after it may leave the
        // state.
        OnFinishDash();
        OnInputStopMove();
        movement->Stop();
    });
}

}  // namespace XLQ::Combat
