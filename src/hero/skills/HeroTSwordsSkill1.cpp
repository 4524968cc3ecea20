/*
 * Performs a weapon skill of up to four light cuts and a heavy one, under a shield that lasts as
 * long as the state. The timeline calls OnTriggerSubEvent or OnTriggerMainEvent, and each sets
 * `isSubDamage` before it activates its own impacter. ImpactOnTarget and OnFinishCausingDamage
 * then read that flag to choose the damage and the sound.
 */
#include "hero/skills/HeroTSwordsSkill1.h"

#include "combat/IImpactableObject.h"
#include "combat/hits/SkillImpacter.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/states/StateMachine.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/stats/Damage.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/config/GameLayer.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"

using namespace Engine;

namespace XLQ::Combat {

HeroTSwordsSkill1::HeroTSwordsSkill1() : subDamage(std::make_unique<Damage>()) {}

HeroTSwordsSkill1::~HeroTSwordsSkill1() = default;

void HeroTSwordsSkill1::Describe(Fields& fields) {
    HeroWeaponSkill::Describe(fields);
    fields("subSkillImpacter", subSkillImpacter)("subShakePreset", subShakePreset)("impactSubClip", impactSubClip);
    fields("fxSkill", fxSkill)("subDamage", *subDamage);
}

void HeroTSwordsSkill1::OnStart() {
    HeroWeaponSkill::OnStart();
    subDamage->SetDamageSource(Ref<ISkill>(this));
    if (subSkillImpacter) subSkillImpacter->Init(Ref<ISkill>(this));
    if (fxSkill) {
        // Taken off its parent, so the effect does not move or turn with the hero; it stays
        // inactive until SpawnFxSkill places it.
        fxSkill->Owner().SetParent(nullptr, SceneObject::Keep::World);
        fxSkill->Owner().SetActive(false);
    }
}

void HeroTSwordsSkill1::SetUpSkillActions() {
    // Four light cuts, then the heavy one.
    for (int i = 0; i < 4 && i < static_cast<int>(skillActions.size()); ++i)
        SetFrameAction(i, Handler<>(this, [this] { OnTriggerSubEvent(); }));
    // The heavy cut needs a fifth slot: a timeline of three gives three light cuts and no heavy
    // one, and slots past the fifth are not bound here.
    if (skillActions.size() > 4) SetFrameAction(4, Handler<>(this, [this] { OnTriggerMainEvent(); }));
}

void HeroTSwordsSkill1::BeTriggered() {
    if (!IsAvailable()) return;
    stateMachine->ChangeState(Name());
    anim->PlayAnimationHash(CharacterAnimation::Hashes().skill1Hash, false, timeScale);
}

void HeroTSwordsSkill1::EnterState() {
    HeroWeaponSkill::EnterState();
    StartCooldownRoutine(-1);
    componentManager->StatManager().EnableShield(true);
    SpawnFxSkill();
}

void HeroTSwordsSkill1::SpawnFxSkill() {
    if (!fxSkill) return;
    const Transform& hero = componentManager->Transform();
    // Position and yaw are copied once per cast, so the effect stays where the skill began.
    fxSkill->SetPosition(hero.Position());
    fxSkill->SetYaw(hero.Yaw());
    fxSkill->Owner().SetActive(true);
}

void HeroTSwordsSkill1::OnTriggerSubEvent() {
    totalDamageCaused = 0;
    // Set before the impacter is activated, because ImpactOnTarget picks `subDamage` or the main
    // damage by it.
    isSubDamage = true;
    if (subSkillImpacter) subSkillImpacter->SetActive(true);
    DoSubShake();
    PlaySubAudio();
}

void HeroTSwordsSkill1::DoSubShake() {
    CameraShake::ShakeMain(subShakePreset);
}

void HeroTSwordsSkill1::OnTriggerMainEvent() {
    totalDamageCaused = 0;
    isSubDamage = false;
    if (skillImpacter) skillImpacter->SetActive(true);
    DoShake();
    PlayMainAudio();
}

void HeroTSwordsSkill1::ImpactOnTarget(IImpactableObject& target) {
    target.GetDamaged(isSubDamage ? *subDamage : SkillDamage());
}

void HeroTSwordsSkill1::OnFinishCausingDamage() {
    if (isSubDamage && impactSubClip) SoundManager::Instance().PlayOneShot(impactSubClip);
}

void HeroTSwordsSkill1::UpdateSkillStat() {
    HeroWeaponSkill::UpdateSkillStat();
    // Reset before the stats are applied, so that the factor below does not build up from cast to
    // cast: 100 becomes 150 each time, not 225 on the second.
    subDamage->ResetStat();
    *subDamage = componentManager->StatManager().GetDamageStat(*subDamage);
    subDamage->value *= 1.5f;
}

void HeroTSwordsSkill1::OnTeamSet(bool isAlly) {
    HeroWeaponSkill::OnTeamSet(isAlly);
    // The light cuts have an impacter of their own, which needs the team's attack layer too.
    if (subSkillImpacter) GameLayer::SetAttackerLayerIdBaseOnTeam(subSkillImpacter->Owner(), isAlly);
}

void HeroTSwordsSkill1::ExitState() {
    HeroWeaponSkill::ExitState();
    // Pairs with EnterState; without it the hero would keep the shield after the skill.
    componentManager->StatManager().EnableShield(false);
}

}  // namespace XLQ::Combat
