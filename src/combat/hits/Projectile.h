#pragma once

#include "combat/hits/IProjectile.h"
#include "core/pooling/ObjectPoolItem.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "stage/IUpdatable.h"

namespace Engine {
class Body;
}

namespace XLQ::Combat {

/// A pooled flying hit object. It keeps the velocity it was launched with, counts its life down in the stage's
/// per-frame list (outside a stage it never expires by time), hands a damage-taking body it touches to its skill and
/// shows a block effect on anything else. Then it stops, unless `isAliveOnImpact`, and goes back to the pool: at once,
/// or `delayDisable` seconds later, touching nothing in between.
///
/// It never computes damage. Its physics layer, set by the launcher, decides whom it can touch.
class Projectile : public Engine::Component, public IProjectile, public Gameplay::IUpdatable {
public:
    /// `fxHitBlockItem`, `delayDisable`, `visual`, `isLookHorizontal`, `isLookVerticle`, `isAliveOnImpact`,
    /// `impactAudio`.
    void Describe(Engine::Fields& fields) override;

    /// The projectile's own body, looked up once.
    Engine::Body& Rigid2d();

    void Init(Engine::Ref<ISkill> castBySkill) override;
    /// Refused: a launch needs its numbers.
    void Launch() final;
    void Launch(Engine::Vec2 start, Engine::Vec2 norDirection, float speed, float timeLife) override;
    /// Refused.
    void Destroyed() final;
    /// Refused.
    void Blocked() final;

    /// The life countdown, once a frame from the stage.
    void OnUpdate(float dt) override;
    void CheckForReachTimeLife(float dt) { Projectile::OnUpdate(dt); }
    void AssignUpdatableObject(bool isAssign) final;

    void SetActive(bool isActive);
    void StopMove();
    /// Degrees counter-clockwise.
    void SetRotation(float rotation);
    void LookDirection(Engine::Vec2 dir);
    void LookAtPos(Engine::Vec2 target);
    void DisableObject();

    Engine::Vec2 LaunchDir() const { return launchDir; }
    /// Seconds of flight left; only counts down while the life is limited.
    float Elapsed() const { return elapsed; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    virtual void ShowFxHitBlock();
    virtual void OnReachTimeLife();

    Engine::Ref<ISkill> iSkill;
    Engine::Ref<Engine::Body> rigid2d;
    Common::Pooling::ObjectPoolItem fxHitBlockItem;
    float timeLife = -1;      ///< Seconds of flight; 0 or less is no limit.
    float delayDisable = -1;  ///< Seconds from a stopping impact to the switch-off; 0 or less is at once.
    float elapsed = 0;
    Engine::Vec2 launchDir{0, 0};  ///< As given to the launch, not normalised.
    Engine::Ref<Engine::Transform> visual;
    bool isLookHorizontal = false;  ///< Mirror the visual to the side it flies.
    bool isLookVerticle = false;    ///< Leave the visual as it is; wins over `isLookHorizontal`.
    bool isAliveOnImpact = false;   ///< Fly on through whatever it touches.
    Engine::AudioClip impactAudio;  ///< Heard when it strikes something that takes no damage.
    bool isStopped = false;         ///< Struck and waiting for `delayDisable`: it touches nothing more.
};

}  // namespace XLQ::Combat
