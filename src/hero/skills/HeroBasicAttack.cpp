/*
 * Runs one hit of a combo as a state of the state machine. EnterState clears the flags, starts the
 * cooldown, steps forward and plays the clip; the main event then opens the hit box and ends the
 * step. Only the main event is bound to the timeline here, while CheckForBlendCombo and AllowMove
 * are left for subclasses to bind. Input handlers can run between those points and meet them
 * through three flags: isKeepAttack remembers a press, and allowSwitchCombo and isAllowMove tell
 * which windows have opened.
 */
#include "hero/skills/HeroBasicAttack.h"

#include "combat/IImpactableObject.h"
#include "combat/hits/SkillImpacter.h"
#include "combat/input/InputManager.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/skills/ISkillManager.h"
#include "combat/states/StateMachine.h"
#include "combat/stats/Damage.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/config/GameLayer.h"
#include "engine/animation/NameHash.h"
#include "engine/content/Fields.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/physics/Physics.h"

using namespace Engine;

namespace XLQ::Combat {

void HeroBasicAttack::Describe(Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("skillImpacter", skillImpacter)("damageFactor", damageFactor)("moveSpeedOnAttack", moveSpeedOnAttack);
    fields("nextAttackInCombo", nextAttackInCombo)("enemyLayer", enemyLayer)("rayLength", rayLength);
    fields("rayEnemyDetectPos", rayEnemyDetectPos);
}

void HeroBasicAttack::OnAwake() {
    CharacterSkill::OnAwake();
    // Name() serves as the state's name and as the clip's, so renaming the skill means renaming
    // both.
    hashAnim = HashName(Name());
    InitShakePresetValue();
}

void HeroBasicAttack::InitShakePresetValue() {
    shakePreset.strength = {0.7f, 0.7f};
    shakePreset.duration = 0.015f;
    shakePreset.vibrato = 2;
    shakePreset.randomness = 0.1f;
    shakePreset.smoothness = 0.1f;
}

void HeroBasicAttack::OnStart() {
    CharacterSkill::OnStart();
    if (skillImpacter) skillImpacter->Init(Ref<ISkill>(this));
}

void HeroBasicAttack::SetUpSkillActions() {
    if (!skillActions.empty()) SetFrameAction(0, Handler<>(this, [this] { OnTriggerMainEvent(); }));
}

void HeroBasicAttack::BeTriggered() {
    if (IsAvailable()) stateMachine->ChangeState(Name());
}

void HeroBasicAttack::EnterState() {
    // A press kept from an earlier run of this hit must not carry over, or the hit would chain
    // with no new input.
    allowSwitchCombo = isKeepAttack = isAllowMove = false;
    isReady = false;
    animDuration = 0;
    ResetActionTrigger();
    movement->Stop();
    // Comes before MoveOnAttack, which takes the sign of its speed from the facing: 5 at facing -1
    // gives -5.
    FaceToTarget();
    // The cooldown counts from entry, not from the end of the hit.
    CallLater(onRefreshed, cooldown, [this] { OnRefreshed(); });
    if (movement->IsInTheAir()) movement->SetLockGravity(true);
    MoveOnAttack();
    anim->PlayAnimationHash(hashAnim, false, timeScale);
}

void HeroBasicAttack::ExitState() {
    movement->Stop();
    // Whichever way the hit is left (chained, walked out, jumped, dashed, hit or killed), the hero falls again; a
    // chained hit in the air locks gravity anew as it enters.
    movement->SetLockGravity(false);
    CharacterSkill::ExitState();
}

void HeroBasicAttack::MoveOnAttack() {
    movement->MoveWithSpeed(moveSpeedOnAttack * static_cast<float>(movement->Direction()), 0);
}

void HeroBasicAttack::OnTriggerMainEvent() {
    if (skillImpacter) skillImpacter->SetActive(true);
    PlaySlashEffect();
    DoShake();
    // Ends the step begun on entry, so the hero strikes standing.
    movement->Stop();
    PlayMainAudio();
}

bool HeroBasicAttack::HeldLeftKey() const {
    return inputManager && inputManager->IsInputLeft();
}

bool HeroBasicAttack::HeldRightKey() const {
    return inputManager && inputManager->IsInputRight();
}

bool HeroBasicAttack::HeldAttack() const {
    return inputManager && inputManager->IsInputAttack();
}

void HeroBasicAttack::TurnToHeldDirection() {
    if (HeldLeftKey() && movement->Direction() == 1)
        movement->SetDirection(-1, true);
    else if (HeldRightKey() && movement->Direction() == -1)
        movement->SetDirection(1, true);
}

void HeroBasicAttack::ChainTo(const Ref<CharacterSkill>& next) {
    if (next) stateMachine->ChangeState(next->Name());
}

// Opens the window and acts at once on what is already pending, in a fixed order: attack, then a
// held direction, then the AI. A held direction leaves the hit only if AllowMove has already run,
// because WalkOut returns without its flag. The AI chains only when the target is in range of the
// attack it has just selected.
void HeroBasicAttack::CheckForBlendCombo() {
    allowSwitchCombo = true;
    if (isKeepAttack || HeldAttack()) {
        TurnToHeldDirection();
        ChainTo(nextAttackInCombo);
    } else if (HeldLeftKey()) {
        OnInputMoveLeft();
    } else if (HeldRightKey()) {
        OnInputMoveRight();
    } else if (componentManager->AiOn() && nextAttackInCombo) {
        skillManager->SelectTheNextAttackInCombo(nextAttackInCombo);
        if (skillManager->IsTargetInAttackRange()) ChainTo(nextAttackInCombo);
    }
}

void HeroBasicAttack::OnInputAttack() {
    // A press before the window opens is only remembered, for CheckForBlendCombo to use; a later
    // one chains at once.
    isKeepAttack = true;
    if (allowSwitchCombo) CheckForBlendCombo();
}

void HeroBasicAttack::OnTriggerSkill(Ref<ISkill> skill) {
    // Unlike OnInputAttack, this only records the wish, even when the window is already open.
    if (skill && skill->Name() == Name()) isKeepAttack = true;
}

void HeroBasicAttack::AllowMove() {
    // Set before anything else, because WalkOut, reached through the move handlers below, does
    // nothing without it.
    isAllowMove = true;
    if (movement->IsInTheAir()) {
        CharacterSkill::OnAnimationEnd();
        return;
    }
    // Attack held now beats a direction, but a press that was only remembered gives way to one:
    // tap attack, then hold left, and the hero walks out to the left.
    if (HeldAttack() || (isKeepAttack && !HeldLeftKey() && !HeldRightKey())) {
        TurnToHeldDirection();
        stateMachine->Attack();
    } else if (HeldLeftKey()) {
        OnInputMoveLeft();
    } else if (HeldRightKey()) {
        OnInputMoveRight();
    } else if (componentManager->AiOn()) {
        CheckForAutoAttack();
    }
}

void HeroBasicAttack::WalkOut(int direction) {
    if (!isAllowMove) return;
    if (movement->IsInTheAir()) {
        CharacterSkill::OnAnimationEnd();
        return;
    }
    anim->PlayAnimationHash(CharacterAnimation::Hashes().moveHash, false, 1);
    stateMachine->ChangeState(StateMachine::move);
    movement->SetDirection(direction, true);
}

void HeroBasicAttack::OnInputMoveLeft() {
    WalkOut(-1);
}

void HeroBasicAttack::OnInputMoveRight() {
    WalkOut(1);
}

void HeroBasicAttack::CheckForAutoAttack() {
    if (!componentManager->AiOn() || !skillManager->CurrentTarget()) return;
    skillManager->SelectSkillToCast();
    if (skillManager->IsTargetInAttackRange()) skillManager->CastSelectedSkill();
}

void HeroBasicAttack::OnAnimationEnd() {
    // The same test as in AllowMove. Only a grounded hit with no successor can start the combo
    // over; otherwise the hit ends in the ordinary way.
    const bool pending = HeldAttack() || (isKeepAttack && !HeldLeftKey() && !HeldRightKey());
    if (nextAttackInCombo || movement->IsInTheAir() || !pending) {
        CharacterSkill::OnAnimationEnd();
        return;
    }
    // The last hit holds until the first is ready again, then the combo starts over.
    TurnToHeldDirection();
    stateMachine->Attack();
}

// Chooses the lunge speed from a level ray cast ahead. With nothing on the ray it is the ordinary
// step; with an enemy already in reach, or no main event to time it by, the current speed stays.
void HeroBasicAttack::DetectEnemeyToMakeMove() {
    const float facing = static_cast<float>(movement->Direction());
    const Vec2 origin = rayEnemyDetectPos ? rayEnemyDetectPos->Position() : componentManager->CenterPosition();
    const auto hit = Physics::Raycast(origin, {facing, 0}, rayLength, enemyLayer);
    if (!hit) {
        movement->MoveWithSpeed(moveSpeedOnAttack * facing, 0);
        return;
    }
    if (hit->distance <= horizontalRange || skillActions.empty()) return;
    // Cover the gap less the reach, and a unit more, by the main event, which stops the hero.
    const float untilStrike = skillActions[0].TimeFrame() / timeScale;
    // A main event at time 0 leaves no time to close the gap, and the division below would fail.
    if (untilStrike <= 0) return;
    // An enemy at 2, a reach of 1.5 and 0.1 s to the strike give (2 - 1.5 + 1) / 0.1 = 15 units a
    // second.
    movement->MoveWithSpeed((hit->distance - horizontalRange + 1) / untilStrike * facing, 0);
}

void HeroBasicAttack::ImpactOnTarget(IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

void HeroBasicAttack::OnFinishCausingDamage() {
    if (totalDamageCaused > 0) PlaySubAudio();
}

void HeroBasicAttack::UpdateSkillStat() {
    CharacterSkill::UpdateSkillStat();
    // Scales in place, so it relies on the base call above to set the value afresh; otherwise the
    // factor would build up with each update.
    SkillDamage().value *= damageFactor;
}

void HeroBasicAttack::OnTeamSet(bool isAlly) {
    if (skillImpacter) GameLayer::SetAttackerLayerIdBaseOnTeam(skillImpacter->Owner(), isAlly);
}

void HeroBasicAttack::Replay(const Ref<ParticleEmitter>& effect) {
    if (!effect) return;
    // Stopping and clearing first removes particles left from the last play, which quick hits
    // would otherwise mix with the new ones.
    effect->Stop();
    effect->Clear();
    effect->Play();
}

}  // namespace XLQ::Combat
