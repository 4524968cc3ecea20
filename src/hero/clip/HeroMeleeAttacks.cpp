/*
 * Runs a sword combo in which each hit is a state that knows its successor by name. A press only
 * sets `isKeepAttack`; the check in the timeline's second slot, or else the clip's end, reads it
 * and changes to `next`. Damage goes its own way: the main event switches on the impacter, which
 * got this skill at the start, and `ImpactOnTarget` deals the blow.
 */
#include "hero/clip/HeroMeleeAttacks.h"

#include "combat/IImpactableObject.h"
#include "combat/hits/SkillImpacter.h"
#include "combat/input/InputManager.h"
#include "combat/movement/IAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/states/StateMachine.h"
#include "combat/stats/Damage.h"
#include "engine/content/Fields.h"
#include "engine/effects/ParticleEmitter.h"

using namespace Engine;

namespace XLQ::Combat {

void HeroMeleeAttack::Describe(Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("skillImpacter", skillImpacter)("fxSlash", fxSlash);
}

void HeroMeleeAttack::OnStart() {
    CharacterSkill::OnStart();
    if (skillImpacter) skillImpacter->Init(Ref<ISkill>(this));
}

void HeroMeleeAttack::SetUpSkillActions() {
    CharacterSkill::SetUpSkillActions();
    // A timeline with fewer than two slots has no early check, so such a hit chains at its clip's
    // end.
    if (!next.empty() && skillActions.size() > 1) SetFrameAction(1, Handler<>(this, [this] { CheckForBlendCombo(); }));
}

void HeroMeleeAttack::BeTriggered() {
    if (!IsAvailable()) return;
    stateMachine->ChangeState(Name());
    if (replays) anim->PlayAnimation(Name(), false, 1);
}

void HeroMeleeAttack::EnterState() {
    CharacterSkill::EnterState();
    // Each hit needs a press of its own; a flag left from an earlier one would chain by itself.
    isKeepAttack = false;
}

void HeroMeleeAttack::OnInputAttack() {
    if (!next.empty()) isKeepAttack = true;
}

void HeroMeleeAttack::OnTriggerSkill(Ref<ISkill> skill) {
    // A request for the first hit while this one runs counts as a press.
    if (takesFirstHitsSkill && skill && skill->Name() == "SwordAttack1") isKeepAttack = true;
}

void HeroMeleeAttack::OnTriggerMainEvent() {
    if (skillImpacter) skillImpacter->SetActive(true);
    if (fxSlash) fxSlash->Play();
    DoShake();
}

void HeroMeleeAttack::CheckForBlendCombo() {
    if (!isKeepAttack || next.empty()) return;
    // Only a key against the facing turns the hero: facing 1 with left held gives -1. With both
    // held it turns round as well.
    if (inputManager && inputManager->IsInputLeft() && movement->Direction() == 1)
        movement->SetDirection(-1, true);
    else if (inputManager && inputManager->IsInputRight() && movement->Direction() == -1)
        movement->SetDirection(1, true);
    stateMachine->ChangeState(next);
}

void HeroMeleeAttack::OnAnimationEnd() {
    // Catches a press that came after the second slot's check had passed.
    if (isKeepAttack && !next.empty()) {
        CheckForBlendCombo();
        return;
    }
    anim->PlayAnimation("Idle", false, 1);
    stateMachine->ChangeState(StateMachine::idle);
}

void HeroMeleeAttack::ImpactOnTarget(IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

void HeroDefaultMeleeAttack::BeTriggered() {
    if (!IsAvailable()) return;
    stateMachine->ChangeState(Name());
    anim->PlayAnimation(Name(), false, 1);
}

}  // namespace XLQ::Combat
