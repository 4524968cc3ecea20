/*
 * Drives a lunge through two timeline slots: the first opens the bite box and sets the forward
 * speed, the second stops the movement and shuts the box. Entry stops any earlier movement, and
 * each update stops it again at an edge. When the clip ends, a new skill is selected, and its
 * availability leads to chase or idle.
 */
#include "enemies/ranged/WolfJumpAttack.h"

#include "combat/IImpactableObject.h"
#include "combat/hits/SkillImpacter.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/skills/ISkillManager.h"
#include "combat/states/StateMachine.h"
#include "engine/content/Fields.h"

namespace XLQ::Enemies {

void WolfJumpAttack::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("skillImpacter", skillImpacter)("moveSpeedOnAttack", moveSpeedOnAttack);
    // SetUpSkillActions binds slots 0 and 1 by index, so both must exist.
    fields.Check(skillActions.size() >= 2, "skillActions", "needs a slot for the leap and one for the landing");
}

void WolfJumpAttack::OnStart() {
    CharacterSkill::OnStart();
    if (skillImpacter) skillImpacter->Init(this);
}

void WolfJumpAttack::SetUpSkillActions() {
    SetFrameAction(0, {this, &WolfJumpAttack::OnTriggerMainEvent});
    SetFrameAction(1, {this, &WolfJumpAttack::EndJumpAttack});
}

void WolfJumpAttack::EnterState() {
    CharacterSkill::EnterState();
    movement->Stop();
}

void WolfJumpAttack::UpdateState(float dt) {
    CharacterSkill::UpdateState(dt);
    // Comes after the base update, so a speed set during it is cancelled in the same frame.
    if (movement->IsStandByHole()) movement->Stop();
}

void WolfJumpAttack::ExitState() {
    CharacterSkill::ExitState();
    // A state left between the two slots has not run EndJumpAttack, and the box would stay open.
    if (skillImpacter) skillImpacter->SetActive(false);
}

void WolfJumpAttack::OnTriggerMainEvent() {
    StartJumpAttack();
    PlayMainAudio();
}

void WolfJumpAttack::StartJumpAttack() {
    if (skillImpacter) skillImpacter->SetActive(true);
    // The facing gives the sign: a speed of 10 with direction -1 moves at -10.
    movement->MoveWithSpeed(moveSpeedOnAttack * float(movement->Direction()), 0);
}

void WolfJumpAttack::EndJumpAttack() {
    movement->Stop();
    if (skillImpacter) skillImpacter->SetActive(false);
}

void WolfJumpAttack::OnAnimationEnd() {
    skillManager->SelectSkillToCast();
    if (!skillManager->IsAvailableToCast()) {
        stateMachine->ChangeState(Combat::StateMachine::idle);
        return;
    }
    anim->PlayAnimation(Combat::CharacterAnimation::walk, true, 1);
    stateMachine->ChangeState(Combat::StateMachine::chase);
}

void WolfJumpAttack::UpdateSkillStat() {
    CharacterSkill::UpdateSkillStat();
    // Must follow the base call, which would otherwise work on the doubled value: a damage of 15
    // becomes 30 here.
    damage.value *= 2;
}

void WolfJumpAttack::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

}  // namespace XLQ::Enemies
