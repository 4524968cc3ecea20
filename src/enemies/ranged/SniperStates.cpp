/*
 * Sets up an archer's idle and die states and leads from idle into its skill. Entering idle
 * selects the skill, and the first update that sees a target casts that selection.
 */
#include "enemies/ranged/SniperStates.h"

#include "combat/skills/ISkillManager.h"
#include "combat/states/LifeStates.h"
#include "enemies/unit/SeenTarget.h"

namespace XLQ::Enemies {

void SniperIdleState::EnterState() {
    skillManager->SelectSkillToCast();
    IdleState::EnterState();
}

void SniperIdleState::UpdateState(float) {
    if (SeenTarget(*skillManager)) skillManager->CastSelectedSkill();
}

void SniperStateMachine::InitStates() {
    idleState = CreateState<SniperIdleState>();
    DefineStates(idle, idleState);
    DefineStates(die, CreateState<Combat::DieState>());
}

}  // namespace XLQ::Enemies
