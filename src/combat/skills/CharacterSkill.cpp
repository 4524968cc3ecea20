/*
 * Runs a skill as a state: entering it stops the unit, plays the clip and starts the cooldown, and
 * each update then fires due slots until the clip's time is up. `InitState` supplies the unit's
 * parts and `OnStart` binds the slots, so both must come before the first entry. Readiness and the
 * button's countdown are separate: a delayed call to `OnRefreshed` sets `isReady`, while the
 * routine just draws. `brokeAction` and `totalDamageCaused` describe the current cast and are
 * cleared on entry.
 */
#include "combat/skills/CharacterSkill.h"

#include "combat/IComponentManager.h"
#include "combat/NotImplemented.h"
#include "combat/input/InputManager.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/skills/CharacterSkillManager.h"
#include "combat/states/StateMachine.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/stats/Damage.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/time/Time.h"
#include "stage/hud/ControlButton.h"

namespace XLQ::Combat {

// One slot by default, so slot 0 exists for `OnTriggerMainEvent` even when no slots are authored.
CharacterSkill::CharacterSkill() : skillActions(1) {}

void CharacterSkill::Describe(Engine::Fields& fields) {
    fields("skillName", skillName)("animLength", animLength)("timeScale", timeScale)(
        "horizontalRange", horizontalRange)("verticleRange", verticleRange)("cooldown", cooldown)("priority", priority)(
        "skillActions", skillActions)("shakePreset", shakePreset)("mainAudioClip", mainAudioClip)(
        "subAudioClip", subAudioClip)("damage", damage);
    // `UpdateState` divides by the time scale, so 0 must not get through.
    fields.Check(timeScale > 0, "timeScale", "must be positive")
        .Check(animLength >= 0, "animLength", "cannot be negative");
}

void CharacterSkill::InitState(IComponentManager& unit) {
    componentManager = &unit;
    anim = Engine::Ref<IAnimation>(unit.CharacterAnimation());
    movement = Engine::Ref<IMovement>(unit.CharacterMovement());
    stateMachine = unit.CharacterStateMachine();
    inputManager = unit.InputManager();
    skillManager = Engine::Ref<ISkillManager>(unit.SkillManager());
}

void CharacterSkill::OnStart() {
    SetUpSkillActions();
    damage.SetDamageSource(this);
}

void CharacterSkill::SetUpSkillActions() {
    // An authored empty list is allowed and leaves the skill without a main event; `at(0)` would
    // throw on it.
    if (!skillActions.empty()) SetFrameAction(0, {this, &CharacterSkill::OnTriggerMainEvent});
}

void CharacterSkill::SetFrameAction(int actionIndex, Engine::Handler<> action) {
    // The slot keeps its authored time; the timeline divides it by the time scale when it runs, as it does the
    // animation's length, so that a faster skill keeps its hits where the drawn strikes are.
    auto& slot = skillActions.at(actionIndex);
    slot.SetupAction(slot.TimeFrame(), std::move(action));
}

void CharacterSkill::EnterState() {
    ResetActionTrigger();
    movement->Stop();
    animDuration = 0;
    isReady = false;
    brokeAction = false;
    anim->PlayAnimation(Name(), false, timeScale);
    FaceToTarget();
    // Counted from entry, not from the clip's end: with a cooldown of 3 and a clip of 1 s, the
    // skill is ready 2 s after it finishes.
    CallLater(onRefreshed, cooldown, [this] { OnRefreshed(); });
}

void CharacterSkill::UpdateState(float dt) {
    animDuration += dt;
    // At time scale 2, a clip of 1 s ends once 0.5 s have passed, and a slot authored at 0.4 is
    // due after 0.2 s.
    if (animDuration > animLength / timeScale) {
        // Slots that have not fired by now are dropped.
        OnAnimationEnd();
        return;
    }
    // One slot a tick at most: a second one due now fires on the next tick.
    for (auto& slot : skillActions) {
        // Slots are tried in list order, not by time: if slots 0 and 1 are both due, 0 goes first.
        if (!slot.IsTriggered() && slot.TimeFrame() / timeScale < animDuration) {
            slot.TriggerAction();
            return;
        }
    }
}

void CharacterSkill::ExitState() {
    skillManager->OnExitSkillState();
}

void CharacterSkill::OnAnimationEnd() {
    stateMachine->OnFinishCastingSkill(false);
}

void CharacterSkill::ResetActionTrigger() {
    // A total left from the last cast would make a miss look like a hit to `OnFinishCausingDamage`
    // in subclasses.
    totalDamageCaused = 0;
    for (auto& slot : skillActions) slot.ResetTrigger();
}

void CharacterSkill::OnRefreshed() {
    // Several calls can be pending, such as the one from `DoCooldownOnStart` and one from
    // `EnterState`. A leftover would end a later cooldown early.
    CancelCalls(onRefreshed);
    // Set before the manager is told, so that the skill already counts as available if the manager
    // chooses at once.
    isReady = true;
    skillManager->OnSkillRefreshed();
}

void CharacterSkill::BeTriggered() {
    if (IsAvailable()) stateMachine->ChangeState(Name());
}

void CharacterSkill::ImpactOnTarget(IImpactableObject&) {
    throw NotImplementedError(Name() + ".ImpactOnTarget");
}

void CharacterSkill::OnHit(int hitPriority) {
    // An equal priority does not break the skill: at priority 2, a hit of 2 is ignored and a hit
    // of 3 gets through. Slots still fire afterwards, so a bound action has to test `brokeAction`
    // itself, as `BaseAttack` does.
    if (priority >= hitPriority) return;
    anim->PlayAnimation(CharacterAnimation::hit, false, 1);
    brokeAction = true;
}

void CharacterSkill::OnInputJump() {
    if (movement->IsInTheAir()) return;
    // Left wins when both directions are held; with neither held, or no input manager, the facing
    // stays.
    if (inputManager && inputManager->IsInputLeft())
        movement->SetDirection(CharacterMovement::left, false);
    else if (inputManager && inputManager->IsInputRight())
        movement->SetDirection(CharacterMovement::right, false);
    anim->PlayAnimationHash(CharacterAnimation::Hashes().jumpHash, false, 1);
    stateMachine->ChangeState(StateMachine::jump);
    movement->Jump();
}

void CharacterSkill::OnInputDash() {
    if (!movement->IsInTheAir()) stateMachine->ChangeState(StateMachine::dash);
}

void CharacterSkill::FaceToTarget() {
    // With the AI off, the facing is left as the player set it.
    if (!componentManager->AiOn()) return;
    if (const auto target = skillManager->CurrentTarget()) movement->FaceToTarget(&target->Transform());
}

void CharacterSkill::DoShake() {
    Engine::CameraShake::ShakeMain(shakePreset);
}

void CharacterSkill::PlayMainAudio() {
    if (mainAudioClip) SoundManager::Instance().PlayOneShot(mainAudioClip);
}

void CharacterSkill::PlaySubAudio() {
    if (subAudioClip) SoundManager::Instance().PlayOneShot(subAudioClip);
}

void CharacterSkill::UpdateSkillStat() {
    // Reset first, so that the stat manager is not handed the numbers of the previous refresh.
    damage.ResetStat();
    damage = componentManager->StatManager().GetDamageStat(damage);
}

void CharacterSkill::UpdateSkillControlBtnVisual(float elapse) {
    // `elapse` is the time left, so the fraction falls: 1 s left of a 4 s cooldown gives 0.25.
    if (skillControlBtn) skillControlBtn->ShowCooldownProgress(elapse / cooldown, elapse);
}

void CharacterSkill::OnHideWeapon() {
    if (!skillControlBtn) return;
    skillControlBtn->EnableCooldownVisualComponent(false);
    // Dropping the button does not stop the countdown, which goes on undrawn. A button must be set
    // again before `OnCarryWeapon` can show it.
    skillControlBtn = nullptr;
}

void CharacterSkill::OnCarryWeapon() {
    if (cooldownRoutine.IsRunning() && skillControlBtn) skillControlBtn->EnableCooldownVisualComponent(true);
}

void CharacterSkill::StartCooldownRoutine(float fixedCooldown) {
    // Two countdowns running together would draw different times on the same button.
    cooldownRoutine.Stop();
    cooldownRoutine = StartRoutine(CooldownDisplay(fixedCooldown));
}

void CharacterSkill::StopCooldownRoutine() {
    cooldownRoutine.Stop();
    cooldownRoutine = {};
}

void CharacterSkill::DoCooldownOnStart() {
    isReady = false;
    StartCooldownRoutine(6);
    // The routine above does not make the skill ready; this call does, so both must be given the
    // same 6 seconds.
    CallLater(onRefreshed, 6, [this] { OnRefreshed(); });
}

Engine::Routine CharacterSkill::CooldownDisplay(float fixedCooldown) {
    // 0 or a negative value selects the skill's own cooldown.
    float remaining = fixedCooldown > 0 ? fixedCooldown : cooldown;
    // Drawn at once, so that the button never shows what another skill last left on it.
    UpdateSkillControlBtnVisual(remaining);
    if (skillControlBtn) skillControlBtn->EnableCooldownVisualComponent(true);
    // The time counts down every frame; the button is refreshed, and the end tested, every third frame.
    while (remaining > 0) {
        for (int frame = 0; frame < 3; ++frame) {
            co_await Engine::NextFrame();
            remaining -= Engine::Time::Delta();
        }
        UpdateSkillControlBtnVisual(remaining);
    }
    // Three frames can carry `remaining` below 0, so an exact 0 is drawn last and stays for one
    // frame before the visual is hidden.
    UpdateSkillControlBtnVisual(0);
    co_await Engine::NextFrame();
    if (skillControlBtn) skillControlBtn->EnableCooldownVisualComponent(false);
    cooldownRoutine = {};
}

}  // namespace XLQ::Combat
