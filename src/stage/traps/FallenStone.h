#pragma once

#include "core/pooling/ObjectPoolItem.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/CameraShake.h"
#include "stage/traps/Trap.h"

namespace Engine {
class Body;
}

namespace XLQ::Gameplay {

/// A stone that drops on a tower floor whose time is up. It falls through every hit target it meets, each taking
/// its own `trapDamage` whatever it is, even 0, and breaks on anything else: it shakes the camera, cracks and
/// bursts with `fxBroke`, and goes back to the pool.
class FallenStone final : public Trap {
public:
    void Describe(Engine::Fields& fields) override;

    void FallFromPosition(Engine::Vec2 position);
    void ImpactOnTarget(Combat::IImpactableObject& target) override;
    void Broke();

private:
    void OnContact(Engine::Collider& other) override;

    Engine::Ref<Engine::Body> rigid2D;
    Engine::ShakePreset shakeOnBroke;
    Engine::AudioClip brokeAudio;
    Common::Pooling::ObjectPoolItem fxBroke;
};

}  // namespace XLQ::Gameplay
