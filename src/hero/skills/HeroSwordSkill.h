#pragma once

#include "engine/render/CameraShake.h"
#include "hero/skills/HeroWeaponSkill.h"

class AudioPlayer;

namespace Engine {
class ParticleEmitter;
}

namespace XLQ::Combat {

class SkeletalEffectAnimationEventTrigger;

/// The sword's skill, cast only from the ground: the hero vanishes into a slash that nothing can hit, strikes at
/// each slot of its timeline, and lands a heavy blow at the last one. Twice the hero's damage.
class HeroSwordSkill final : public HeroWeaponSkill {
public:
    /// Also `slashEffect`, `landingShakePreset`, `fxParticleSkill`.
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;
    void EnterState() override;
    void ExitState() override;
    bool IsAvailable() override { return isReady && OnGround(); }
    void OnInputJump() override {}
    void OnInputDash() override {}
    void LandingAttack();

protected:
    WeaponType Weapon() const override { return WeaponType::Sword; }
    float DamageFactor() const override { return 2; }
    void SetUpSkillActions() override;
    void OnTriggerMainEvent() override;

private:
    void ShowFigure(bool isShown);

    Engine::Ref<SkeletalEffectAnimationEventTrigger> slashEffect;
    Engine::ShakePreset landingShakePreset;
    int endAnimHash = 0;
    Engine::Ref<Engine::ParticleEmitter> fxParticleSkill;
};

/// The spear's whirlwind, from the ground or the air: the hero spins on under a shield, steered by the player, and
/// the spear strikes every 0.2 s. Just over half the hero's damage a strike.
class SpearSkill1 final : public HeroWeaponSkill {
public:
    /// Also `fxTornado`, `moveSpeedOnCasting`, and the two looping sounds of the wind, `audioLoop1` and `audioLoop2`.
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;
    void BeTriggered() override;
    void EnterState() override;
    void ExitState() override;
    void UpdateState(float dt) override;
    void OnInputJump() override {}
    void OnInputDash() override {}
    void OnTriggerSkill(Engine::Ref<ISkill>) override {}
    void OnHit(int) override {}
    void OnInputMoveLeft() override;
    void OnInputMoveRight() override;
    void OnInputStopMove() override;
    void OnFinishCausingDamage() override;

protected:
    WeaponType Weapon() const override { return WeaponType::Spear; }
    float DamageFactor() const override { return 0.55f; }
    void OnTriggerMainEvent() override;

private:
    Engine::Ref<Engine::Transform> fxTornado;
    float moveSpeedOnCasting = 2;
    Engine::Ref<AudioPlayer> audioLoop1, audioLoop2;
    float maxVolume1 = 1, maxVolume2 = 1;  ///< The two loops' authored volumes.
};

}  // namespace XLQ::Combat
