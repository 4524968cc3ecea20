/*
 * Three blade attacks that differ in what their timeline slots do: one strikes twice, one starts
 * and stops a dash, and one throws a pooled projectile. The slots call the handlers, and the dash
 * and the throw multiply the damage that the base stat update leaves. The dash must also be undone
 * on exit, since it can be broken off between its slots.
 */
#include "enemies/bosses/MiniBossAttacks.h"

#include "combat/IImpactableObject.h"
#include "combat/hits/Projectile.h"
#include "combat/hits/SkillImpacter.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/states/StateMachine.h"
#include "core/pooling/ObjectPooler.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace XLQ::Enemies {

void MiniBoss1BaseAttack::Describe(Engine::Fields& fields) {
    BaseAttack::Describe(fields);
    fields.Check(skillActions.size() >= 2, "skillActions", "needs a slot for each of the two cuts");
}

void MiniBoss1BaseAttack::SetUpSkillActions() {
    if (skillActions.empty()) return;
    // Both slots run the same handler, so the second cut is a full repeat of the first.
    SetFrameAction(0, {this, &MiniBoss1BaseAttack::OnTriggerMainEvent});
    SetFrameAction(1, {this, &MiniBoss1BaseAttack::OnTriggerMainEvent});
}

void MiniBoss1DashAttack::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("skillImpacter", skillImpacter)("dashSpeed", dashSpeed);
    fields.Check(skillActions.size() >= 2, "skillActions", "needs a slot for the burst and one for the stop");
}

void MiniBoss1DashAttack::OnStart() {
    CharacterSkill::OnStart();
    if (skillImpacter) skillImpacter->Init(this);
    CallLater(onRefreshed, cooldown, [this] { OnRefreshed(); });
}

void MiniBoss1DashAttack::SetUpSkillActions() {
    if (skillActions.empty()) return;
    SetFrameAction(0, {this, &MiniBoss1DashAttack::OnTriggerMainEvent});
    SetFrameAction(1, {this, &MiniBoss1DashAttack::StopDash});
}

void MiniBoss1DashAttack::EnterState() {
    // He dashes the way he faces: no turning to the target here.
    ResetActionTrigger();
    movement->Stop();
    animDuration = 0;
    anim->PlayAnimation(Name(), false, timeScale);
    // The cooldown starts with the cast, so the time the dash takes counts toward it.
    isReady = false;
    CallLater(onRefreshed, cooldown, [this] { OnRefreshed(); });
}

void MiniBoss1DashAttack::OnTriggerMainEvent() {
    // The direction is read at the burst; facing left, a speed of 7 becomes -7. It holds until
    // StopDash or ExitState.
    movement->MoveWithSpeed(dashSpeed * float(movement->Direction()));
    if (skillImpacter) skillImpacter->SetActive(true);
    PlayMainAudio();
}

void MiniBoss1DashAttack::StopDash() {
    movement->Stop();
    if (skillImpacter) skillImpacter->SetActive(false);
    PlaySubAudio();
}

void MiniBoss1DashAttack::ExitState() {
    // Repeats StopDash's work without calling it, as that would play the sub audio again after a
    // dash that ended normally.
    movement->Stop();
    if (skillImpacter) skillImpacter->SetActive(false);
    CharacterSkill::ExitState();
}

void MiniBoss1DashAttack::OnAnimationEnd() {
    stateMachine->ChangeState(Combat::StateMachine::idle);
}

void MiniBoss1DashAttack::UpdateSkillStat() {
    CharacterSkill::UpdateSkillStat();
    // Must follow the base call and relies on it to set the value anew: 10 becomes 40, but a value
    // carried over would be 160 after a second update.
    damage.value *= 4;
}

void MiniBoss1DashAttack::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

void MiniBoss1LongAttack::Describe(Engine::Fields& fields) {
    BaseAttack::Describe(fields);
    fields("slashPoolItem", slashPoolItem)("launchPosition", launchPosition)("projectileSpeed", projectileSpeed)(
        "projectileTimeLife", projectileTimeLife);
}

void MiniBoss1LongAttack::OnStart() {
    BaseAttack::OnStart();
    // This refresh comes 3 s after the start, whatever `cooldown` says.
    CallLater(onRefreshed, 3, [this] { OnRefreshed(); });
}

void MiniBoss1LongAttack::OnTriggerMainEvent() {
    // The base handler isn't called, so the wave takes the place of the melee blow. The audio
    // plays even if nothing could be thrown.
    LaunchSlash();
    PlayMainAudio();
}

void MiniBoss1LongAttack::LaunchSlash() {
    const auto object = Common::Pooling::ObjectPooler::Instance().GetPooledObject(slashPoolItem);
    if (!object) return;
    const auto slash = object->GetComponent<Combat::Projectile>();
    if (!slash) return;
    // Given its skill before launch, so a hit straight away has an owner to report to.
    slash->Init(Engine::Ref<Combat::ISkill>(*this));
    const Engine::Vec2 from = launchPosition ? launchPosition->Position() : GetTransform().Position();
    const Engine::Vec2 direction{float(movement->Direction()), 0};
    // At the default 30 units per second for 1 s, the wave reaches 30 units.
    slash->Launch(from, direction, projectileSpeed, projectileTimeLife);
}

void MiniBoss1LongAttack::UpdateSkillStat() {
    BaseAttack::UpdateSkillStat();
    damage.value *= 3;
}

}  // namespace XLQ::Enemies
