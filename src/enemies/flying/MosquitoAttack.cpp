#include "enemies/flying/MosquitoAttack.h"

#include "combat/IImpactableObject.h"
#include "combat/hits/SkillImpacter.h"
#include "combat/movement/IMovement.h"
#include "combat/states/StateMachine.h"
#include "engine/content/Fields.h"

namespace XLQ::Enemies {

void MosquitoAttack::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("skillImpacter", skillImpacter);
}

void MosquitoAttack::OnStart() {
    CharacterSkill::OnStart();
    if (skillImpacter) skillImpacter->Init(this);
}

void MosquitoAttack::OnTriggerMainEvent() {
    // The stab lands even when a blow interrupted the rear-back: the stinger is committed by then.
    if (skillImpacter) skillImpacter->SetActive(true);
    movement->MoveWithSpeed(0, 0);
    PlayMainAudio();
}

void MosquitoAttack::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

void MosquitoAttack::OnAnimationEnd() {
    stateMachine->ChangeState(Combat::StateMachine::idle);
}

}  // namespace XLQ::Enemies
