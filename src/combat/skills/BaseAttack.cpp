/*
 * Opens a hit box when the main slot fires, deals the skill's damage to the targets passed in, and
 * picks the unit's next state when the clip is over.
 */
#include "combat/skills/BaseAttack.h"

#include "combat/IImpactableObject.h"
#include "combat/hits/SkillImpacter.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/skills/ISkillManager.h"
#include "combat/states/StateMachine.h"
#include "combat/stats/Damage.h"
#include "engine/content/Fields.h"

namespace XLQ::Combat {

void BaseAttack::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("skillImpacter", skillImpacter);
}

void BaseAttack::OnStart() {
    CharacterSkill::OnStart();
    if (skillImpacter) skillImpacter->Init(this);
}

void BaseAttack::OnTriggerMainEvent() {
    if (!brokeAction && skillImpacter) skillImpacter->SetActive(true);
}

void BaseAttack::ImpactOnTarget(IImpactableObject& target) {
    const Damage hit = SkillDamage();
    target.GetDamaged(hit);
}

void BaseAttack::OnFinishCausingDamage() {
    PlayMainAudio();
    // The total has been gathered since the attack was entered, so a miss plays the main sound
    // alone.
    if (totalDamageCaused > 0) PlaySubAudio();
}

void BaseAttack::OnAnimationEnd() {
    // Idle is set first, so the unit is already there if no skill can be cast.
    stateMachine->ChangeState(StateMachine::idle);
    if (skillManager->IsAvailableToCast()) {
        anim->PlayAnimation(CharacterAnimation::walk, true, 1);
        stateMachine->ChangeState(StateMachine::chase);
    }
}

}  // namespace XLQ::Combat
