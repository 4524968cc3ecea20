#pragma once

#include "combat/stats/Damage.h"
#include "core/pooling/ObjectPoolItem.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {
class Body;
}

namespace XLQ::Gameplay {

/// A launcher's dart: it flies straight at `velocity` units a second until it meets something. A hit target takes
/// its bite (`trapDamage`, or with 0 the stage's general trap damage); anything else shows `fxHitBlockItem`, which
/// must be set. Either way the dart goes back to the pool, or `timeLife` seconds after its launch when that is above
/// 0. Put its trigger on the `Trap` layer, so that it meets heroes and walls.
class PhiTieu final : public Engine::Component {
public:
    static constexpr std::string_view disableObject = "DisableObject";

    void Describe(Engine::Fields& fields) override;

    /// From `position`, heading `rotation` degrees counter-clockwise from the world's x axis.
    void Launch(Engine::Vec2 position, float rotation);
    void DisableObject();

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void ShowFxHitBlock();

    Engine::Ref<Engine::Body> rig2D;
    Common::Pooling::ObjectPoolItem fxHitBlockItem;
    float velocity = 15;
    Combat::TrapDamage trapDamage;
    float timeLife = -1;
    Engine::AudioClip impactAudioClip;
};

}  // namespace XLQ::Gameplay
