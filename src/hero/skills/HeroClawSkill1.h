#pragma once

#include <vector>

#include "core/pooling/ObjectPoolItem.h"
#include "hero/skills/HeroWeaponSkill.h"

namespace Engine {
class ParticleEmitter;
}

namespace XLQ::Combat {

/// The claw's volley. From the ground the hero first jumps and casts at the top of the jump; in the air it casts at
/// once. Hanging there under a shield, it throws a claw every 0.07 s at the opponents around it, one after another,
/// or anywhere when there are none. Four tenths of the hero's damage a claw.
class HeroClawSkill1 final : public HeroWeaponSkill {
public:
    /// The skill's fields, and `launchPos`, `projectileItem`, `projectileSpeed`, `dartsTimeLife`, `fxSlash`.
    void Describe(Engine::Fields& fields) override;
    void BeTriggered() override;
    void EnterState() override;
    void ExitState() override;
    void OnInputJump() override {}
    void OnInputDash() override {}
    void OnFinishCausingDamage() override;
    void LaunchProjectile();
    void PlaySlashEffect(bool isPlay);
    /// The volley proper: the state, the trigger and the first claw.
    void OnSuccessTriggered();
    void KillJumpTrigger() { jumpTriggerRoutine.Stop(); }

protected:
    WeaponType Weapon() const override { return WeaponType::Claw; }
    float DamageFactor() const override { return 0.4f; }
    void OnTriggerMainEvent() override;

private:
    void OnDestroyed() override { KillJumpTrigger(); }
    Engine::Routine DoJumpTriggerRoutine();
    Engine::Vec2 GetRandomLaunchDirection() const;

    Engine::Ref<Engine::Transform> launchPos;
    Common::Pooling::ObjectPoolItem projectileItem;
    float projectileSpeed = 30;
    float dartsTimeLife = 0.5f;  ///< Seconds a claw flies.
    Engine::Ref<Engine::ParticleEmitter> fxSlash;
    std::vector<Engine::Ref<IComponentManager>> listTarget;  ///< Still to be shot at; kept into the next cast.
    Engine::RoutineHandle jumpTriggerRoutine;
};

}  // namespace XLQ::Combat
