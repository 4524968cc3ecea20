/*
 * Two charging attacks that move between a first and a second timeline slot. The leap works out
 * its speed on entry from the target's distance and the time between the slots, while the rush
 * uses a set speed. Both halt again on exit, because a broken attack never reaches its second
 * slot.
 */
#include "enemies/bosses/OniAttacks.h"

#include <algorithm>
#include <cmath>

#include "combat/IComponentManager.h"
#include "combat/IImpactableObject.h"
#include "combat/hits/SkillImpacter.h"
#include "combat/movement/IMovement.h"
#include "combat/skills/ISkillManager.h"
#include "combat/unit/CharacterBody.h"
#include "engine/content/Fields.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/scene/Transform.h"

namespace XLQ::Enemies {

void Boss1Crush::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("skillImpacter", skillImpacter)("jumpSpeed", jumpSpeed)("offsetRangeTarget", offsetRangeTarget)("fxCrash",
                                                                                                           fxCrash);
    fields.Check(skillActions.size() >= 2, "skillActions", "needs a slot for the take-off and one for the landing");
}

void Boss1Crush::OnStart() {
    // The base OnStart isn't called, so the slots, the damage source and the first cooldown are
    // set up here. The slots must come before any cast, which needs jumpDuration.
    SetUpSkillActions();
    damage.SetDamageSource(this);
    if (skillImpacter) skillImpacter->Init(this);
    CallLater(onRefreshed, cooldown, [this] { OnRefreshed(); });
}

void Boss1Crush::SetUpSkillActions() {
    if (skillActions.size() < 2) return;
    SetFrameAction(0, {this, &Boss1Crush::OnTriggerMainEvent});
    SetFrameAction(1, {this, &Boss1Crush::CrushOnGround});
    // Slots at 0.5 and 1.1 with a time scale of 1.5 give 0.6 / 1.5 = 0.4 s in the air.
    jumpDuration = (skillActions[1].TimeFrame() - skillActions[0].TimeFrame()) / timeScale;
}

void Boss1Crush::EnterState() {
    CharacterSkill::EnterState();
    const auto target = skillManager->CurrentTarget();
    // Also keeps the division below from a zero duration. jumpSpeed then stays as the last aimed
    // leap or the loaded fields left it.
    if (!target || jumpDuration <= 0) return;
    const float distance = std::abs(target->Transform().Position().x - componentManager->Transform().Position().x);
    const float offset = std::abs(offsetRangeTarget * float(movement->Direction()));
    // With an offset of 3, a range of 10 and 0.5 s in the air, a target 8 away gives 5 / 0.5 = 10.
    // One 2 away gives 0, a leap on the spot; one 20 away is capped at 10 / 0.5 = 20.
    jumpSpeed = std::clamp(distance - offset, 0.f, horizontalRange) / jumpDuration;
}

void Boss1Crush::OnTriggerMainEvent() {
    movement->MoveWithSpeed(jumpSpeed * float(movement->Direction()));
    componentManager->CharacterBody().EnableSoftBody(false);
}

void Boss1Crush::CrushOnGround() {
    componentManager->CharacterBody().EnableSoftBody(true);
    if (skillImpacter) skillImpacter->SetActive(true);
    movement->Stop();
    DoShake();
    // Three blows of one clip at once: the ground booms rather than knocks.
    for (int i = 0; i < 3; ++i) PlayMainAudio();
    if (fxCrash) {
        // Stopped and cleared first, so dust left from an earlier landing doesn't mix with the new
        // burst.
        fxCrash->Stop();
        fxCrash->Clear();
        fxCrash->Play();
    }
}

void Boss1Crush::ExitState() {
    CharacterSkill::ExitState();
    // A leap broken off in the air never gets to CrushOnGround, and the soft body would stay off.
    componentManager->CharacterBody().EnableSoftBody(true);
    movement->Stop();
}

void Boss1Crush::UpdateSkillStat() {
    CharacterSkill::UpdateSkillStat();
    // Scales what the base update has just set, so it must come second: 10 becomes 50.
    damage.value *= 5;
}

void Boss1Crush::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

void Boss1Rush::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("skillImpacter", skillImpacter)("rushSpeed", rushSpeed);
    fields.Check(skillActions.size() >= 2, "skillActions", "needs a slot for the charge and one for the skid");
}

void Boss1Rush::OnStart() {
    CharacterSkill::OnStart();
    if (skillImpacter) skillImpacter->Init(this);
    CallLater(onRefreshed, cooldown, [this] { OnRefreshed(); });
}

void Boss1Rush::SetUpSkillActions() {
    // With fewer than two slots neither action is set, so the rush never starts without a slot to
    // end it.
    if (skillActions.size() < 2) return;
    SetFrameAction(0, {this, &Boss1Rush::OnTriggerMainEvent});
    SetFrameAction(1, {this, &Boss1Rush::FinishRush});
}

void Boss1Rush::OnTriggerMainEvent() {
    if (skillImpacter) skillImpacter->SetActive(true);
    movement->MoveWithSpeed(rushSpeed * float(movement->Direction()));
    PlayMainAudio();
}

void Boss1Rush::FinishRush() {
    if (skillImpacter) skillImpacter->SetActive(false);
    movement->Stop();
}

void Boss1Rush::ExitState() {
    CharacterSkill::ExitState();
    // After a full rush this runs a second time, which changes nothing: the box is already shut
    // and he already stands.
    FinishRush();
}

void Boss1Rush::UpdateSkillStat() {
    CharacterSkill::UpdateSkillStat();
    damage.value *= 3;
}

void Boss1Rush::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

}  // namespace XLQ::Enemies
