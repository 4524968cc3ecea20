#pragma once

#include "combat/unit/IComponent.h"
#include "combat/unit/IEffectController.h"
#include "core/pooling/ObjectPoolItem.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace XLQ::Combat {

class CharacterAnimation;
class CharacterMovement;
class IComponentManager;

/// Shows a unit's pooled effects: blood on every hit it takes, its death, the effect of the hit that struck it and
/// its dash, and plays its death sound. Effects come from the object pool, so one the pool cannot give is skipped.
/// The hero's controller derives from it and adds the dash's fading copies.
class CharacterEffectController : public Engine::Component, public IEffectController, public IComponent {
public:
    void Describe(Engine::Fields& fields) override;

    // IComponent. The hub never ticks the controller.
    void OnAwake(CharacterComponenManager& hub) override;
    void OnStart() override;
    void UpdateComponent(float) override {}
    void OnWakeUp() override {}
    void OnGoSleep() override {}
    void OnReady() override {}

    // IEffectController
    void EnableGhostShadow(bool) override {}
    /// The dash effect at the unit's centre, turned as the unit is; the dash sound plays even without the effect.
    void ShowFxDash() override;
    /// Where the unit stands, not at its centre.
    void ShowDieEffect() override;
    void ShowTakeDamageEffect(const DamageEffect& damageEffect) override;
    void PlayDieSound() override;

    /// Blood at the unit's centre, turned as the unit is. The priority of the hit plays no part.
    virtual void ShowBloodHitEffect(int priority);

protected:
    Engine::Ref<IComponentManager> componentManager;
    Engine::Ref<CharacterMovement> movement;
    Engine::Ref<CharacterAnimation> anim;

private:
    Common::Pooling::ObjectPoolItem bloodHitItem, dieEffectItem, dashItem;
    Engine::AudioClip dieSound;  ///< May be absent: then death is silent.
};

}  // namespace XLQ::Combat
