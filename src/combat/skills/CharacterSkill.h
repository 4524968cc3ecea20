#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/skills/ISkill.h"
#include "combat/skills/SkillAction.h"
#include "combat/stats/Damage.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/CameraShake.h"
#include "engine/scene/Component.h"

namespace XLQ::Gameplay {
class ControlButton;
}

namespace XLQ::Combat {

class IAnimation;
class IMovement;
class InputManager;
class ISkillManager;
class StateMachine;

/// Every attack and skill: hero combo hits and weapon skills, darts, enemy and boss attacks. It is a component of the
/// unit's object and a state of the unit's machine, named `skillName`, which is also the clip it plays.
///
/// While current, it runs its timeline against the seconds since it was entered: the first due slot that has not
/// fired fires, at most one a tick, and the skill ends once `animLength / timeScale` has passed. Its cooldown starts
/// as it is entered, as a delayed call named "OnRefreshed", and leaving early does not cancel it. A hit of higher
/// priority than the skill's breaks its remaining hit actions but not its timeline.
///
/// Times are seconds at time scale 1; ranges are units.
class CharacterSkill : public Engine::Component, public ISkill {
public:
    static constexpr std::string_view onRefreshed = "OnRefreshed";

    CharacterSkill();

    void Describe(Engine::Fields& fields) override;

    // IState
    std::string Name() override { return skillName; }
    void InitState(IComponentManager& componentManager) override;
    void UpdateState(float dt) override;
    void EnterState() override;
    /// Tells the skill manager, which waits before choosing again.
    void ExitState() override;
    void OnInputMoveLeft() override {}
    void OnInputMoveRight() override {}
    /// On the ground the jump cancels the skill, facing the held direction; in the air it is ignored.
    void OnInputJump() override;
    void OnInputAttack() override {}
    void OnInputTool() override {}
    /// On the ground the dash cancels the skill; in the air it is ignored.
    void OnInputDash() override;
    void OnInputStopMove() override {}
    void OnTriggerSkill(Engine::Ref<ISkill>) override {}
    /// A higher priority than the skill's plays "Hit" and breaks the remaining hit actions.
    void OnHit(int priority) override;
    void OnVictory(int) override {}
    void OnHitClimbBlock() override {}
    void ForceByTrampolines(Engine::Vec2, Engine::Vec2) override {}
    void OnSwitchAiMode() override {}
    void OnUnitTargetableChanged(Engine::Ref<IComponentManager>) override {}

    // ISkill
    void OnAwake() override {}
    /// Binds the timeline and makes the skill its damage's source. Subclasses then bind their hit objects.
    void OnStart() override;
    void InitSkill() override {}
    bool IsAvailable() override { return isReady; }
    /// Ends every pending cooldown of the skill and lets the skill manager choose again.
    void OnRefreshed() override;
    void BeTriggered() override;
    /// The base throws: every skill with a hit object implements it.
    void ImpactOnTarget(IImpactableObject& target) override;
    void OnFinishCausingDamage() override {}
    float HorizontalRange() override { return horizontalRange; }
    float VerticleRange() override { return verticleRange; }
    void ReportTargetTakeDamage(float damage) override { totalDamageCaused += damage; }

    /// The unit became ready: the damage is taken again from its current stats.
    virtual void OnReady() { UpdateSkillStat(); }
    /// Puts hit objects on the attacker layer of the team; nothing in the base.
    virtual void OnTeamSet(bool /*isAlly*/) {}
    /// The skill's button shows the cooldown left: `elapse` seconds.
    virtual void UpdateSkillControlBtnVisual(float elapse);
    virtual void OnHideWeapon();
    virtual void OnCarryWeapon();

    void SetHorizontalRange(float value) { horizontalRange = value; }
    void SetVerticleRange(float value) { verticleRange = value; }
    /// Counts a cooldown down on the skill's button: `fixedCooldown` seconds when above 0, else the cooldown.
    void StartCooldownRoutine(float fixedCooldown);
    void StopCooldownRoutine();
    /// Starts the match with the skill on a 6 s cooldown.
    void DoCooldownOnStart();

    int Priority() const { return priority; }
    bool IsBrokeAction() const { return brokeAction; }
    float TotalDamageCaused() const { return totalDamageCaused; }
    float AnimDuration() const { return animDuration; }
    /// The hit the skill deals, refreshed from its unit's stats; its source is the skill.
    Damage& SkillDamage() { return damage; }
    const std::vector<SkillAction>& SkillActions() const { return skillActions; }
    void SetSkillControlBtn(Engine::Ref<Gameplay::ControlButton> button) { skillControlBtn = button; }

protected:
    /// Binds slot 0 to `OnTriggerMainEvent`; subclasses bind more.
    virtual void SetUpSkillActions();
    /// The animation has run its length: the machine's end of casting.
    virtual void OnAnimationEnd();
    /// Slot 0 of the timeline.
    virtual void OnTriggerMainEvent() {}
    /// Untriggers every slot and forgets the damage dealt.
    virtual void ResetActionTrigger();
    virtual void DoShake();
    virtual void PlayMainAudio();
    virtual void PlaySubAudio();
    /// The damage's numbers from the unit's current stats; subclasses then scale them.
    virtual void UpdateSkillStat();
    /// Turns toward the current target, only when the unit's AI is on.
    virtual void FaceToTarget();
    /// Binds `action` to slot `actionIndex`, to fire at the slot's authored time divided by the time scale.
    virtual void SetFrameAction(int actionIndex, Engine::Handler<> action);

    std::string skillName;
    Engine::Ref<IComponentManager> componentManager;
    Engine::Ref<IAnimation> anim;
    Engine::Ref<IMovement> movement;
    Engine::Ref<ISkillManager> skillManager;
    Engine::Ref<StateMachine> stateMachine;
    Engine::Ref<InputManager> inputManager;  ///< None for units that no player drives.
    float animLength = 1;                    ///< Seconds of the clip at time scale 1.
    float animDuration = 0;                  ///< Seconds since the skill was entered.
    float timeScale = 1;
    float horizontalRange = 5;
    float verticleRange = 5;
    float cooldown = 1;  ///< Seconds from the skill's start until it is ready again.
    bool isReady = true;
    int priority = 0;
    bool brokeAction = false;
    std::vector<SkillAction> skillActions;
    Engine::ShakePreset shakePreset;
    Engine::AudioClip mainAudioClip, subAudioClip;
    Damage damage;
    float totalDamageCaused = 0;
    Engine::RoutineHandle cooldownRoutine;
    Engine::Ref<Gameplay::ControlButton> skillControlBtn;  ///< Only hero skills show a button.

private:
    Engine::Routine CooldownDisplay(float fixedCooldown);
};

}  // namespace XLQ::Combat
