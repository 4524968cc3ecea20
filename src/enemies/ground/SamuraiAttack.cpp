/*
 * Arms a melee strike and decides what follows it. OnStart hands the hit box this skill, the main
 * event switches the box on, and ImpactOnTarget deals the damage. When the clip ends, a new skill
 * is selected first, and its availability leads to either chase or idle.
 */
#include "enemies/ground/SamuraiAttack.h"

#include "combat/IImpactableObject.h"
#include "combat/hits/SkillImpacter.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/skills/ISkillManager.h"
#include "combat/states/StateMachine.h"
#include "engine/content/Fields.h"

namespace XLQ::Enemies {

void SamuraiAttack::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("skillImpacter", skillImpacter);
}

void SamuraiAttack::OnStart() {
    CharacterSkill::OnStart();
    if (skillImpacter) skillImpacter->Init(this);
}

void SamuraiAttack::OnTriggerMainEvent() {
    // An attack already broken when this event comes leaves the box shut; a kit without a box
    // strikes nothing.
    if (!brokeAction && skillImpacter) skillImpacter->SetActive(true);
}

void SamuraiAttack::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

void SamuraiAttack::OnAnimationEnd() {
    skillManager->SelectSkillToCast();
    if (!skillManager->IsAvailableToCast()) {
        stateMachine->ChangeState(Combat::StateMachine::idle);
        return;
    }
    anim->PlayAnimation(Combat::CharacterAnimation::walk, true, 1);
    stateMachine->ChangeState(Combat::StateMachine::chase);
}

}  // namespace XLQ::Enemies
