/*
 * Keeps an archer in one state that alternates between aiming and shooting. While
 * isLookingAtTarget is set, UpdateState lays the sight line and calls Fire once the skill is
 * available. Fire clears the flag, and the timeline then runs here until OnAnimationEnd sets it
 * again. hitPoint ties the two phases together: aiming writes it, the shot flies towards it, and
 * targetBone is moved onto it.
 */
#include "enemies/ranged/SniperAttack.h"

#include <glm/geometric.hpp>

#include "combat/IComponentManager.h"
#include "combat/IImpactableObject.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/skills/ISkillManager.h"
#include "combat/states/StateMachine.h"
#include "enemies/unit/SeenTarget.h"
#include "enemies/unit/ShotLauncher.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace XLQ::Enemies {
namespace {

/// How far a sight line is followed once the shot is drawn.
constexpr float FIRING_LINE_LENGTH = 100;

}  // namespace

void SniperAttack::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("startPoint", startPoint)("whatIsBlock", whatIsBlock)("projectileItem", projectileItem)(
        "projectileSpeed", projectileSpeed)("projectileTimeLife", projectileTimeLife)("targetBone", targetBone);
}

void SniperAttack::BeTriggered() {
    stateMachine->ChangeState(Name());
    // A draw cut short by losing the target leaves the flag false; setting it makes the archer aim
    // afresh instead of resuming the old draw.
    if (skillManager->IsOpponentInTheSight()) isLookingAtTarget = true;
}

void SniperAttack::UpdateState(float dt) {
    // Tested first, even in mid-draw, so once the target is lost no further slot fires.
    if (!SeenTarget(*skillManager)) {
        stateMachine->OnFinishCastingSkill(false);
        anim->PlayAnimation(Combat::CharacterAnimation::idle, true, 1);
        return;
    }
    // Runs once per object, since nothing clears this flag: with a cooldown of 4 seconds the first
    // wait is 2.
    if (!isOpponentInTheSight) {
        isReady = false;
        isOpponentInTheSight = true;
        CallLater(onRefreshed, cooldown * 0.5f, [this] { OnRefreshed(); });
    }
    if (isLookingAtTarget) {
        LookAtTarget();
        if (IsAvailable()) Fire();
    } else {
        // The ray starts from where startPoint is now and passes through the old hitPoint, which
        // moves to whatever the line now meets. With no hit, or no length to normalize, it stays
        // put.
        const Engine::Vec2 from = startPoint->Position(), line = hitPoint - from;
        if (glm::length(line) > 0)
            if (const auto hit = Engine::Physics::Raycast(from, glm::normalize(line), FIRING_LINE_LENGTH, whatIsBlock))
                hitPoint = hit->point;
        // Times are divided by timeScale: at 2, a slot at 0.6 fires once 0.3 has passed, and a
        // clip of length 1 ends after 0.5.
        animDuration += dt;
        // Every slot that has come due fires now, however many.
        for (auto& slot : skillActions)
            if (!slot.IsTriggered() && slot.TimeFrame() / timeScale < animDuration) slot.TriggerAction();
        if (animDuration > animLength / timeScale) {
            OnAnimationEnd();
            return;
        }
    }
    if (targetBone) targetBone->SetPosition(hitPoint);
}

void SniperAttack::LookAtTarget() {
    const auto target = skillManager->CurrentTarget();
    if (!target) return;
    movement->FaceToTarget(&target->Transform());
    // A line of zero length cannot be normalized, so the cast is skipped and the centre itself
    // becomes the point.
    const Engine::Vec2 from = startPoint->Position(), centre = target->CenterPosition(), line = centre - from;
    const auto hit = glm::length(line) > 0
                         ? Engine::Physics::Raycast(from, glm::normalize(line), HorizontalRange(), whatIsBlock)
                         : std::nullopt;
    // A line that meets nothing within reach still points at the target, not where the last one ended.
    hitPoint = hit ? hit->point : centre;
}

void SniperAttack::Fire() {
    // UpdateState passes over slots already triggered, so without this reset a second shot would
    // release no arrow.
    ResetActionTrigger();
    isLookingAtTarget = false;
    anim->PlayAnimation(Owner().Name(), false, timeScale);
    isReady = false;
    animDuration = 0;
    // The cooldown counts from the draw, not from the release, so part of it passes while the clip
    // plays.
    CallLater(onRefreshed, cooldown, [this] { OnRefreshed(); });
    PlayMainAudio();
}

void SniperAttack::OnTriggerMainEvent() {
    // Measured at the release, from startPoint's place at that moment; if it lies exactly on
    // hitPoint, the facing is used instead.
    const Engine::Vec2 line = hitPoint - startPoint->Position();
    LaunchProjectTile(glm::length(line) > 0 ? glm::normalize(line) : Engine::Vec2{float(movement->Direction()), 0});
}

void SniperAttack::LaunchProjectTile(Engine::Vec2 direction) {
    auto& shot = TakeShot(projectileItem, *this);
    shot.LookDirection(direction);
    shot.Launch(startPoint->Position(), direction, projectileSpeed, projectileTimeLife);
}

void SniperAttack::OnAnimationEnd() {
    isLookingAtTarget = true;
    anim->PlayAnimation(Combat::CharacterAnimation::idle, true, 1);
}

void SniperAttack::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

}  // namespace XLQ::Enemies
