/*
 * Runs two weapon skills as states of the hero. The sword's hides the figure on entry, strikes
 * from its timeline slots and shows the figure again at the last one, with ExitState restoring
 * whatever an early end left hidden. The spear's strikes from a repeating call started in
 * BeTriggered, while UpdateState carries the whirlwind along and steers a computer-driven hero.
 * What each changes on entry, such as soft body, speed, loops or shield, its ExitState has to put
 * back.
 */
#include "hero/skills/HeroSwordSkill.h"

#include "combat/hits/SkillImpacter.h"
#include "combat/input/InputManager.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/movement/IAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/skills/ISkillManager.h"
#include "combat/states/StateMachine.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/text/SkeletalEffectAnimationEventTrigger.h"
#include "combat/unit/CharacterBody.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/sound/AudioPlayer.h"
#include "engine/animation/NameHash.h"
#include "engine/content/Fields.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/render/Drawable.h"
#include "hero/HeroComponentManager.h"
#include "hero/model/HeroGearManager.h"

using namespace Engine;

namespace XLQ::Combat {

// The sword's vanishing slash

void HeroSwordSkill::Describe(Fields& fields) {
    HeroWeaponSkill::Describe(fields);
    fields("slashEffect", slashEffect)("landingShakePreset", landingShakePreset)("fxParticleSkill", fxParticleSkill);
}

void HeroSwordSkill::OnStart() {
    endAnimHash = HashName("EndSwordSkill");
    HeroWeaponSkill::OnStart();
    if (slashEffect) slashEffect->Init(false);
}

void HeroSwordSkill::SetUpSkillActions() {
    // The last slot is the landing and those before it are plain strikes: of four slots, 0 to 2
    // strike and 3 lands. A single slot lands straight away. The size is cast before the
    // subtraction, so an empty timeline gives -1 and binds nothing.
    const int last = static_cast<int>(skillActions.size()) - 1;
    for (int i = 0; i < last; ++i) SetFrameAction(i, Handler<>(this, [this] { OnTriggerMainEvent(); }));
    if (last >= 0) SetFrameAction(last, Handler<>(this, [this] { LandingAttack(); }));
}

void HeroSwordSkill::ShowFigure(bool isShown) {
    // The figure is the costume put on at spawn; the skeleton goes on moving while it is not drawn.
    const auto hero = Ref<IComponentManager>(componentManager).As<HeroComponentManager>();
    const auto model = hero ? hero->HeroGearManager().ModelObject() : nullptr;
    // Without a costume model, or on a hub that is not a hero's, the body's own visual is switched
    // instead.
    if (!model) {
        componentManager->CharacterBody().EnableVisual(isShown);
        return;
    }
    for (const auto& drawable : model->GetComponentsInChildren<Drawable>(true)) drawable->SetEnabled(isShown);
}

void HeroSwordSkill::EnterState() {
    HeroWeaponSkill::EnterState();
    if (slashEffect) slashEffect->PlayDefinedDefaultAnimation(true, false);
    // Comes back only in ExitState, whereas the figure already returns in LandingAttack.
    componentManager->CharacterBody().EnableSoftBody(false);
    ShowFigure(false);
    StartCooldownRoutine(-1);
}

void HeroSwordSkill::OnTriggerMainEvent() {
    PlayMainAudio();
    if (skillImpacter) skillImpacter->SetActive(true);
    DoShake();
}

void HeroSwordSkill::LandingAttack() {
    // The figure is shown first, so that the end animation started below can be seen.
    ShowFigure(true);
    PlayMainAudio();
    for (int i = 0; i < 3; ++i) PlaySubAudio();
    if (fxParticleSkill) fxParticleSkill->Play();
    if (skillImpacter) skillImpacter->SetActive(true);
    CameraShake::ShakeMain(landingShakePreset);
    anim->PlayAnimationHash(endAnimHash, false, 1);
}

void HeroSwordSkill::ExitState() {
    HeroWeaponSkill::ExitState();
    componentManager->CharacterBody().EnableSoftBody(true);
    // Repeats LandingAttack's step when the timeline ran to its end; it matters when the state is
    // left before the last slot, where the hero would stay invisible.
    ShowFigure(true);
}

// The spear's whirlwind

void SpearSkill1::Describe(Fields& fields) {
    HeroWeaponSkill::Describe(fields);
    fields("fxTornado", fxTornado)("moveSpeedOnCasting", moveSpeedOnCasting);
    fields("audioLoop1", audioLoop1)("audioLoop2", audioLoop2);
}

void SpearSkill1::OnStart() {
    HeroWeaponSkill::OnStart();
    // The whirlwind stays where it is put, not where its parent turns.
    if (fxTornado) fxTornado->Owner().SetParent(nullptr, SceneObject::Keep::World);
    // The authored volumes are read before any fade changes them. EnterState fades up to them and
    // ExitState down from them.
    if (audioLoop1) maxVolume1 = audioLoop1->Volume();
    if (audioLoop2) maxVolume2 = audioLoop2->Volume();
}

void SpearSkill1::BeTriggered() {
    if (!IsAvailable()) return;
    stateMachine->ChangeState(Name());
    anim->PlayAnimationHash(CharacterAnimation::Hashes().skill1Hash, false, timeScale);
    // The first strike has no delay and the next follow at 0.2 s, 0.4 s and so on. The name is the
    // key by which ExitState cancels the calls, so the two strings must match.
    CallRepeating("OnTriggerMainEvent", 0, 0.2f, [this] { OnTriggerMainEvent(); });
    if (fxTornado) fxTornado->Owner().SetActive(true);
}

void SpearSkill1::EnterState() {
    HeroWeaponSkill::EnterState();
    // A direction already held at the cast takes effect at once, without waiting for a new input
    // event. Left wins if both are held.
    if (inputManager && inputManager->IsInputLeft())
        OnInputMoveLeft();
    else if (inputManager && inputManager->IsInputRight())
        OnInputMoveRight();
    movement->ChangeSpeed(moveSpeedOnCasting);
    for (const auto& [loop, volume] : {std::pair{audioLoop1, maxVolume1}, std::pair{audioLoop2, maxVolume2}})
        if (loop) {
            loop->Play();
            loop->FadeVolume(0, volume, 1);
        }
    StartCooldownRoutine(-1);
    componentManager->StatManager().EnableShield(true);
}

void SpearSkill1::UpdateState(float dt) {
    HeroWeaponSkill::UpdateState(dt);
    // OnStart took the whirlwind off its parent, so it follows the hero only through this line.
    if (fxTornado) fxTornado->SetPosition(componentManager->Transform().Position());
    const bool steered = inputManager && (inputManager->IsInputLeft() || inputManager->IsInputRight());
    // Held input overrides the AI, and with the AI off the OnInput methods alone do the steering.
    if (!componentManager->AiOn() || steered) return;
    const auto target = skillManager->CurrentTarget();
    // Moves towards the target only while it is out of horizontal range, and otherwise stands. A
    // hero at x 2 with a target at x 5 gets direction 1; equal positions give -1.
    if (target && !skillManager->IsTargetInHorizontalAttackRange())
        movement->SetDirection(target->CenterPosition().x > componentManager->CenterPosition().x ? 1 : -1, true);
    else
        movement->Stop();
}

void SpearSkill1::OnTriggerMainEvent() {
    // Zeroed for each strike, so that OnFinishCausingDamage sounds only for a strike that did
    // damage itself, not for an earlier one.
    totalDamageCaused = 0;
    if (skillImpacter) skillImpacter->SetActive(true);
    DoShake();
}

void SpearSkill1::OnFinishCausingDamage() {
    if (totalDamageCaused > 0) PlaySubAudio();
}

void SpearSkill1::OnInputMoveLeft() {
    movement->SetDirection(-1, true);
}

void SpearSkill1::OnInputMoveRight() {
    movement->SetDirection(1, true);
}

void SpearSkill1::OnInputStopMove() {
    movement->Stop();
}

void SpearSkill1::ExitState() {
    HeroWeaponSkill::ExitState();
    // Walking speed is restored and the hero stopped, or the casting speed and last direction
    // would carry over into the next state.
    movement->ChangeSpeed(CharacterMovement::speedWalk);
    movement->Stop();
    if (fxTornado) fxTornado->Owner().SetActive(false);
    // Without this the strikes would go on every 0.2 s after the state has ended.
    CancelCalls("OnTriggerMainEvent");
    for (const auto& [loop, volume] : {std::pair{audioLoop1, maxVolume1}, std::pair{audioLoop2, maxVolume2}})
        if (loop) loop->FadeVolume(volume, 0, 2);
    componentManager->StatManager().EnableShield(false);
}

}  // namespace XLQ::Combat
