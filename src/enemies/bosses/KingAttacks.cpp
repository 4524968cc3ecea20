/*
 * Runs three boss skills: a flight back and forth around the target, a volley of pooled spears,
 * and a dive that comes up at the target. EnterState resets what belongs to one cast; the flight
 * and the dive also change the body there, and their ExitState puts it back. The flight advances
 * by position in UpdateState, while the other two act through numbered frame actions. Impacters
 * and spears receive the skill through Init, and damage is dealt in ImpactOnTarget.
 */
#include "enemies/bosses/KingAttacks.h"

#include <glm/geometric.hpp>
#include <stdexcept>

#include "combat/IComponentManager.h"
#include "combat/IImpactableObject.h"
#include "combat/hits/SkillImpacter.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/movement/IAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/skills/ISkillManager.h"
#include "combat/states/StateMachine.h"
#include "combat/unit/CharacterBody.h"
#include "core/pooling/ObjectPooler.h"
#include "enemies/ranged/SkullSpear.h"
#include "enemies/unit/SeenTarget.h"
#include "engine/content/Fields.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace XLQ::Enemies {

void Boss2Attack1::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("deltaDest", deltaDest)("deltaYFromTargetPosition", deltaYFromTargetPosition)("moveSpeed", moveSpeed)(
        "fxMove", fxMove)("skillImpacter", skillImpacter);
}

void Boss2Attack1::OnStart() {
    SetUpSkillActions();
    damage.SetDamageSource(this);
    if (skillImpacter) skillImpacter->Init(this);
}

// Does its own setup without calling the base EnterState, so readiness and cooldown are handled
// here. The cooldown runs from the start of the flight, not from its end.
void Boss2Attack1::EnterState() {
    movement->Stop();
    isReady = false;
    CallLater(onRefreshed, cooldown, [this] { OnRefreshed(); });
    pharse = 0;
    movement->ChangeSpeed(moveSpeed);
    anim->PlayAnimation("Move", true, 1);
    // Has to come before dest0 is used, or the first leg would head for the last cast's point.
    GetAllDest();
    currentDest = dest0;
    FaceDest();
    componentManager->CharacterBody().EnableHardBody(false);
    if (skillImpacter) skillImpacter->SetActive(true);
    if (fxMove) fxMove->Play();
}

// Sets three points at one height: dest0 over the target, dest1 beyond it and dest2 on the near
// side. With the boss at x 0, the target at x 10 and deltaDest 3, they lie at x 10, 13 and 7. With
// no target, dest0 is the boss's own centre.
void Boss2Attack1::GetAllDest() {
    // A target that has fallen or gone is no place to fly to.
    if (const auto target = SeenTarget(*skillManager))
        dest0 = target->CharacterMovement().PositionOnGround() + Engine::Vec2{0, deltaYFromTargetPosition};
    else
        dest0 = componentManager->CenterPosition();
    const float side = dest0.x >= componentManager->Transform().Position().x ? 1.f : -1.f;
    dest1 = dest0 + Engine::Vec2{deltaDest * side, 0};
    dest2 = dest0 - Engine::Vec2{deltaDest * side, 0};
}

void Boss2Attack1::UpdateState(float) {
    MoveToDest();
}

// Moves one step and, on arrival, picks the next leg. The value of pharse is the leg just
// finished, so the path is dest0, dest1, dest2, then a newly aimed dest0, dest1, dest2 and dest0
// again: seven legs in all.
void Boss2Attack1::MoveToDest() {
    movement->MoveToward(currentDest);
    if (!IsReachDest()) return;
    switch (pharse++) {
        case 0:
        case 3:
            currentDest = dest1;
            break;
        case 1:
        case 4:
            currentDest = dest2;
            break;
        case 2:
            // The second pass needs a target to aim at; without one the skill ends here, after
            // three legs.
            if (!SeenTarget(*skillManager)) {
                OnAnimationEnd();
                return;
            }
            // Aims again from where the boss is now, so the second pass may be mirrored. From x 7
            // with the target now at x 2 and deltaDest 3, dest1 is at x -1 and dest2 at x 5.
            GetAllDest();
            currentDest = dest0;
            break;
        case 5:
            currentDest = dest0;
            break;
        case 6:
            OnAnimationEnd();
            // Returns at once, since the state has been left and there is no new point to face.
            return;
        default:
            break;
    }
    FaceDest();
}

bool Boss2Attack1::IsReachDest() const {
    const Engine::Vec2 offset = currentDest - componentManager->Transform().Position();
    // Compares squared lengths, which saves a square root. A tolerance is needed because a step
    // seldom lands exactly on the point.
    return glm::dot(offset, offset) < REACHED_SQUARED;
}

void Boss2Attack1::FaceDest() {
    movement->FaceToTarget(currentDest);
}

// Undoes what EnterState switched: the effect stops, the hard body returns and the impacter goes
// off, so contact after the flight deals no damage through it.
void Boss2Attack1::ExitState() {
    movement->Stop();
    if (fxMove) fxMove->Stop();
    componentManager->CharacterBody().EnableHardBody(true);
    if (skillImpacter) skillImpacter->SetActive(false);
    CharacterSkill::ExitState();
}

void Boss2Attack1::OnAnimationEnd() {
    stateMachine->ChangeState(Combat::StateMachine::idle);
    stateMachine->OnFinishCastingSkill(false);
}

void Boss2Attack1::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

void Boss2Attack2::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("spearPoolItem", spearPoolItem)("launchPosition", launchPosition)("forcePerMeter", forcePerMeter);
}

void Boss2Attack2::SetUpSkillActions() {
    // Every authored slot throws one spear, so the number of slots sets the size of the volley.
    for (int i = 0; i < int(skillActions.size()); ++i) SetFrameAction(i, {this, &Boss2Attack2::OnTriggerMainEvent});
}

void Boss2Attack2::EnterState() {
    // Starts the spread afresh; otherwise a new cast would go on from the last one's index and
    // throw ever farther.
    attackIndex = 0;
    CharacterSkill::EnterState();
    movement->MoveWithSpeed(0, 0);
}

void Boss2Attack2::OnTriggerMainEvent() {
    // Once the cast is broken, frame actions that still arrive throw nothing.
    if (!brokeAction) LaunchSpear();
}

void Boss2Attack2::LaunchSpear() {
    const auto object = Common::Pooling::ObjectPooler::Instance().GetPooledObject(spearPoolItem);
    // A missing spear or one of the wrong kind is a content error, so it stops with an exception
    // that names the culprit.
    if (!object) throw std::runtime_error("the pool gave no spear for " + Name());
    const auto spear = object->GetComponent<SkullSpear>();
    if (!spear) throw std::runtime_error(object->Name() + " is no SkullSpear");
    spear->Init(Engine::Ref<Combat::ISkill>(*this));
    // Spreads the spears by index while the upward force stays the same. With forcePerMeter.x at 5
    // and direction 1, the sideways forces are -9, 1 and 11: the first goes backwards, the second
    // almost straight up and the third forwards.
    const Engine::Vec2 force{
        (forcePerMeter.x + forcePerMeter.x) * (float(attackIndex) - 1 + 0.1f) * float(movement->Direction()),
        forcePerMeter.y};
    const Engine::Vec2 from = launchPosition ? launchPosition->Position() : GetTransform().Position();
    spear->Launch(from, force);
    PlayMainAudio();
    ++attackIndex;
}

void Boss2Attack2::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

void Boss2Attack4::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("skillImpacter", skillImpacter)("warningPoolItem", warningPoolItem)("sosWarning", sosWarning);
    fields.Check(skillActions.size() >= 3, "skillActions", "needs slots for going under, coming up and the burst");
}

void Boss2Attack4::OnStart() {
    SetUpSkillActions();
    damage.SetDamageSource(this);
    if (skillImpacter) skillImpacter->Init(this);
}

// The slot order is fixed: going under, coming up, burst. With fewer than three slots none is
// bound, which avoids indexing past the end.
void Boss2Attack4::SetUpSkillActions() {
    if (skillActions.size() < 3) return;
    SetFrameAction(0, {this, &Boss2Attack4::Dissapear});
    SetFrameAction(1, {this, &Boss2Attack4::Appear});
    SetFrameAction(2, {this, &Boss2Attack4::OnTriggerMainEvent});
}

void Boss2Attack4::EnterState() {
    if (const auto target = SeenTarget(*skillManager)) targetMovement = &target->CharacterMovement();
    ResetActionTrigger();
    movement->MoveWithSpeed(0, 0);
    animDuration = 0;
    isReady = false;
    brokeAction = false;
    anim->PlayAnimation("Down", false, timeScale);
    CallLater(onRefreshed, cooldown, [this] { OnRefreshed(); });
    // Both bodies stay off through the dive and the return, until ExitState.
    componentManager->CharacterBody().EnableHardBody(false);
    componentManager->CharacterBody().EnableSoftBody(false);
    // Remembered as the place to come up if no target can be seen by then.
    hidePosition = componentManager->Transform().Position();
}

void Boss2Attack4::Dissapear() {
    componentManager->CharacterBody().EnableVisual(false);
    warningTransform = Common::Pooling::ObjectPooler::Instance().GetPooledObject(warningPoolItem);
    // The ripple is optional: if the pool gives none, the dive goes on without it, and later uses
    // check for null.
    if (warningTransform) {
        if (targetMovement) warningTransform->GetTransform().SetPosition(targetMovement->PositionOnGround());
        warningTransform->SetActive(true);
    }
    isHiding = true;
}

void Boss2Attack4::UpdateState(float dt) {
    CharacterSkill::UpdateState(dt);
    // The ripple follows the target only while the boss is hidden. Appear ends that, so from then
    // on the mark stays put and the player can step away from it.
    if (isHiding && targetMovement && warningTransform)
        warningTransform->GetTransform().SetPosition(targetMovement->PositionOnGround());
}

void Boss2Attack4::Appear() {
    const auto target = SeenTarget(*skillManager);
    // Looks for the target afresh instead of using the one from EnterState, as it may have fallen
    // during the dive.
    componentManager->Transform().SetPosition(
        target ? target->CharacterMovement().PositionOnGround() + Engine::Vec2{0, 2} : hidePosition);
    componentManager->CharacterBody().EnableVisual(true);
    anim->PlayAnimation("Up-2", false, timeScale * 0.75f);
    isHiding = false;
    if (sosWarning) {
        // The alarm goes above the ripple, or above the boss when there is no ripple.
        const Engine::Vec2 mark =
            warningTransform ? warningTransform->GetTransform().Position() : componentManager->Transform().Position();
        sosWarning->GetTransform().SetPosition(mark + Engine::Vec2{0, 2});
        sosWarning->SetActive(true);
    }
}

void Boss2Attack4::OnTriggerMainEvent() {
    // The impacter is switched on here and not in Appear, so rising alone does not strike through
    // it.
    if (skillImpacter) skillImpacter->SetActive(true);
    HideWarnings();
}

// May run twice in one cast, at the burst and again on exit; the second call finds no ripple. The
// pointer is dropped because the object belongs to the pool, which may hand it out again.
void Boss2Attack4::HideWarnings() {
    if (warningTransform) warningTransform->SetActive(false);
    warningTransform = nullptr;
    if (sosWarning) sosWarning->SetActive(false);
}

void Boss2Attack4::ExitState() {
    CharacterSkill::ExitState();
    componentManager->CharacterBody().EnableHardBody(true);
    componentManager->CharacterBody().EnableSoftBody(true);
    // Cut short under the ground, he comes back whole and leaves no ripple or alarm behind.
    if (isHiding) componentManager->CharacterBody().EnableVisual(true);
    isHiding = false;
    HideWarnings();
}

void Boss2Attack4::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

}  // namespace XLQ::Enemies
