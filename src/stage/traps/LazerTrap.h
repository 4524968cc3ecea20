#pragma once

#include "engine/time/Routine.h"
#include "stage/traps/LaserBeam.h"

namespace Engine {
class ParticleEmitter;
}

namespace XLQ::Gameplay {

/// A fixed laser that cycles for the whole stage: a thin warning beam for `warningTime` seconds, a thick one that
/// hurts whatever stops it in every frame for `duration`, then nothing for `cooldown`. With a `cooldown` of 0 or less
/// it burns for good. A paused game is not hurt.
class LazerTrap final : public LaserBeam {
public:
    void Describe(Engine::Fields& fields) override;

    void EnableLazer(bool isEnable, bool castDamage);
    void OnUpdate(float dt) override;

    bool IsCastDamage() const { return isCastDamage; }

private:
    void OnCreated() override;
    Engine::Routine Active();

    float duration = 2;
    float cooldown = 2;
    float warningTime = 1;
    float warningSize = 0.02f;  ///< The beam's width in units while it warns.
    float castSize = 0.1f;      ///< And while it burns.
    bool isCastDamage = false;
    Engine::Ref<Engine::ParticleEmitter> beamStart;
};

}  // namespace XLQ::Gameplay
