/*
 * The jump, fall and air-attack fall states pass skill commands to LetSkillStart and give
 * VictoryRule a fallback that halts the unit.
 */
#include "combat/states/AirStates.h"

#include "combat/movement/IMovement.h"

namespace XLQ::Combat {

void JumpState::OnTriggerSkill(Engine::Ref<ISkill> skill) {
    LetSkillStart(skill);
}

void JumpState::OnVictory(int direction) {
    VictoryRule(direction, [this] {
        // A virtual call that JumpState itself refuses, so a subclass has to supply the stop
        // before the fallback can complete.
        OnInputStopMove();
        movement->Stop();
    });
}

void JumpFallState::OnTriggerSkill(Engine::Ref<ISkill> skill) {
    LetSkillStart(skill);
}

void JumpFallState::OnVictory(int direction) {
    VictoryRule(direction, [this] {
        OnInputStopMove();
        movement->Stop();
    });
}

void AirAttackFallState::OnTriggerSkill(Engine::Ref<ISkill> skill) {
    LetSkillStart(skill);
}

void AirAttackFallState::OnVictory(int direction) {
    VictoryRule(direction, [this] {
        OnFinishDash();
        OnInputStopMove();
        movement->Stop();
    });
}

void ForceJumpState::EnterState() {
    PlayOnce("JumpFall");
}

}  // namespace XLQ::Combat
