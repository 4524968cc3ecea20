#pragma once

#include <memory>

#include "engine/render/CameraShake.h"
#include "hero/skills/HeroWeaponSkill.h"

namespace XLQ::Combat {

struct Damage;

/// The twin swords' flurry, cast only from the ground: four light cuts and a heavy one under a shield, with nothing
/// to interrupt it. The light cuts deal one and a half times the hero's damage, the heavy one five times.
class HeroTSwordsSkill1 final : public HeroWeaponSkill {
public:
    HeroTSwordsSkill1();
    ~HeroTSwordsSkill1() override;

    /// Also `subSkillImpacter`, `subShakePreset`, `impactSubClip`, `fxSkill`, `subDamage`.
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;
    void BeTriggered() override;
    void EnterState() override;
    void ExitState() override;
    bool IsAvailable() override { return isReady && OnGround(); }
    void ImpactOnTarget(IImpactableObject& target) override;
    void OnFinishCausingDamage() override;
    void OnTeamSet(bool isAlly) override;
    void OnInputJump() override {}
    void OnInputDash() override {}
    void OnInputMoveLeft() override {}
    void OnInputMoveRight() override {}
    void OnInputStopMove() override {}
    void OnTriggerSkill(Engine::Ref<ISkill>) override {}
    void OnHit(int) override {}
    void SpawnFxSkill();
    void OnTriggerSubEvent();
    void DoSubShake();

protected:
    WeaponType Weapon() const override { return WeaponType::TSwords; }
    float DamageFactor() const override { return 5; }
    void SetUpSkillActions() override;
    void OnTriggerMainEvent() override;
    void UpdateSkillStat() override;

private:
    bool isSubDamage = false;
    Engine::Ref<SkillImpacter> subSkillImpacter;
    Engine::ShakePreset subShakePreset;
    Engine::AudioClip impactSubClip;
    Engine::Ref<Engine::Transform> fxSkill;
    std::unique_ptr<Damage> subDamage;
};

}  // namespace XLQ::Combat
