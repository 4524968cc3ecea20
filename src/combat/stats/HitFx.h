#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {
class ParticleEmitter;
}

namespace XLQ::Combat {

class StatManager;

/// Plays an effect on every hit that a stat holder takes and survives. This base does nothing with it; see
/// `ParticleHitFx`.
class HitFx : public Engine::Component {
public:
    /// `statManager`, the holder to listen to; `fxTemplate`, the effect.
    void Describe(Engine::Fields& fields) override;

protected:
    void OnStarted() override;
    virtual void InitFx() {}
    virtual void PlayFx(int /*priority*/) {}

    Engine::Ref<StatManager> statManager;
    Engine::Template fxTemplate;
};

/// Bursts a particle effect, made once from the template under this object at `localPos`, on each hit.
class ParticleHitFx final : public HitFx {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void InitFx() override;
    void PlayFx(int priority) override;

    Engine::Ref<Engine::ParticleEmitter> fxHit;
    Engine::Vec2 localPos{0, 0};
};

}  // namespace XLQ::Combat
