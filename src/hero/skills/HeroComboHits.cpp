/*
 * Gives the combo hits their own timelines and effects on top of HeroBasicAttack. Its
 * SetUpSkillActions binds slot 0 to the main event, and the versions here bind the slots after it,
 * each only if the action list is long enough. Slots are paired with actions by index alone, so
 * the authored order of a skill's actions must match the order used here. A hit with two strikes
 * or a delayed hit box differs from the common one mainly in that layout.
 */
#include "hero/skills/HeroComboHits.h"

#include "combat/hits/SkillImpacter.h"
#include "combat/movement/IMovement.h"
#include "combat/text/SkeletalEffectAnimationEventTrigger.h"
#include "core/config/GameLayer.h"
#include "engine/content/Fields.h"
#include "engine/effects/ParticleEmitter.h"

using namespace Engine;

namespace XLQ::Combat {

void HeroComboHit::Describe(Fields& fields) {
    HeroBasicAttack::Describe(fields);
    fields("fxSlash", fxSlash)("fxAirSlash", fxAirSlash);
}

void HeroComboHit::SetUpSkillActions() {
    HeroBasicAttack::SetUpSkillActions();
    // A hit with a successor uses slot 1 for the combo window and slot 2 for the allow-move point.
    // The last hit has no window, so its allow-move point moves up to slot 1.
    const int allowMoveSlot = shape.last ? 1 : 2;
    if (!shape.last && skillActions.size() > 1) SetFrameAction(1, Handler<>(this, [this] { CheckForBlendCombo(); }));
    if (static_cast<int>(skillActions.size()) > allowMoveSlot)
        SetFrameAction(allowMoveSlot, Handler<>(this, [this] { AllowMove(); }));
}

void HeroComboHit::EnterState() {
    HeroBasicAttack::EnterState();
    // Must follow the base call, which starts the ordinary step: the lunge speed then replaces it.
    if (shape.opening) DetectEnemeyToMakeMove();
}

void HeroComboHit::PlaySlashEffect() {
    const bool inAir = movement->IsInTheAir();
    switch (shape.slash) {
        case Slash::GroundOrAir:
            Replay(inAir ? fxAirSlash : fxSlash);
            break;
        case Slash::Ground:
            Replay(fxSlash);
            break;
        case Slash::AirOnly:
            if (inAir) Replay(fxAirSlash);
            break;
    }
}

void HeroSpearAttack1::Describe(Fields& fields) {
    HeroComboHit::Describe(fields);
    fields("fxSpear1", fxSpear1)("groundFxSpearPos", groundFxSpearPos)("airFxSpearPos", airFxSpearPos);
}

void HeroSpearAttack1::OnStart() {
    HeroComboHit::OnStart();
    if (fxSpear1) fxSpear1->Init(false);
}

// Takes the place of the choice by shape.slash, so fxSlash and fxAirSlash play no part in this
// hit.
void HeroSpearAttack1::PlaySlashEffect() {
    if (!fxSpear1) return;
    fxSpear1->PlayDefinedDefaultAnimation(true, false);
    // In front of the figure when it faces right, behind it when mirrored: the thrust reads on the near side.
    Transform& fx = fxSpear1->GetTransform();
    fx.SetLocalPosition(movement->IsInTheAir() ? airFxSpearPos : groundFxSpearPos);
    fx.SetLocalDepth(movement->Direction() == 1 ? -0.3f : 0.3f);
}

void HeroSpearAttack4::Describe(Fields& fields) {
    HeroComboHit::Describe(fields);
    fields("damageOnGround", damageOnGround);
}

void HeroSpearAttack4::OnStart() {
    HeroComboHit::OnStart();
    // Ties the damage dealt through damageOnGround to this skill as its source.
    damageOnGround.SetDamageSource(Ref<ISkill>(this));
}

// Slot 0 is the swing, slot 1 the dash with the hit box, and slot 2 the allow-move point. No slot
// opens a combo window.
void HeroDashingLastHit::SetUpSkillActions() {
    HeroBasicAttack::SetUpSkillActions();
    if (skillActions.size() > 1) SetFrameAction(1, Handler<>(this, [this] { DashOnAttack(); }));
    if (skillActions.size() > 2) SetFrameAction(2, Handler<>(this, [this] { AllowMove(); }));
}

// Leaves the hit box shut, unlike the main event in HeroBasicAttack; DashOnAttack opens it one
// slot later.
void HeroDashingLastHit::OnTriggerMainEvent() {
    PlaySlashEffect();
    PlayMainAudio();
    DoShake();
    movement->Stop();
}

void HeroDashingLastHit::DashOnAttack() {
    if (skillImpacter) skillImpacter->SetActive(true);
    // On the ground the hero moves again after the main event's stop; in the air it gets no new
    // push.
    if (!movement->IsInTheAir()) HeroBasicAttack::MoveOnAttack();
}

void HeroClawAttack5::EnterState() {
    HeroDashingLastHit::EnterState();
    // On the ground the slash starts on entry, ahead of the main event.
    if (!movement->IsInTheAir()) PlayGroundSlashFx();
}

void HeroClawAttack5::PlayGroundSlashFx() {
    if (!fxSlash) return;
    Transform& fx = fxSlash->GetTransform();
    fx.SetLocalPosition({0.6f, 0.85f});
    fx.SetLocalDepth(movement->Direction() == 1 ? -0.3f : 0.3f);
    Replay(fxSlash);
}

void HeroClawAttack5::ExitState() {
    // Keeps the effect from outlasting a hit that is cut short.
    if (fxSlash) fxSlash->Stop();
    HeroDashingLastHit::ExitState();
}

void HeroTSwordsAttack4::Describe(Fields& fields) {
    HeroComboHit::Describe(fields);
    fields("fxSlashIce", fxSlashIce)("fxSlashFire", fxSlashFire)("fireAttackImpacter", fireAttackImpacter);
}

void HeroTSwordsAttack4::OnStart() {
    HeroComboHit::OnStart();
    // Both impacters serve this one skill, so the second needs the same Init here and the same
    // team layer in OnTeamSet.
    if (fireAttackImpacter) fireAttackImpacter->Init(Ref<ISkill>(this));
}

void HeroTSwordsAttack4::OnTeamSet(bool isAlly) {
    HeroComboHit::OnTeamSet(isAlly);
    if (fireAttackImpacter) GameLayer::SetAttackerLayerIdBaseOnTeam(fireAttackImpacter->Owner(), isAlly);
}

void HeroTSwordsAttack4::SetUpSkillActions() {
    HeroBasicAttack::SetUpSkillActions();
    const std::size_t slots = skillActions.size();
    // The second strike takes slot 1, which puts the combo window at 2 and the allow-move point at
    // 3, each one later than in HeroComboHit.
    if (slots > 1) SetFrameAction(1, Handler<>(this, [this] { OnTriggerMainEvent2(); }));
    if (slots > 2) SetFrameAction(2, Handler<>(this, [this] { CheckForBlendCombo(); }));
    if (slots > 3) SetFrameAction(3, Handler<>(this, [this] { AllowMove(); }));
}

void HeroTSwordsAttack4::PlaySlashEffect() {
    Replay(fxSlashIce);
}

// The fire strike has its own hit box and effect but repeats the shake and the sound. It does not
// stop the hero, since the first main event has already ended the step.
void HeroTSwordsAttack4::OnTriggerMainEvent2() {
    if (fireAttackImpacter) fireAttackImpacter->SetActive(true);
    PlayFireSlashEffect();
    DoShake();
    PlayMainAudio();
}

void HeroTSwordsAttack4::PlayFireSlashEffect() {
    Replay(fxSlashFire);
}

}  // namespace XLQ::Combat
