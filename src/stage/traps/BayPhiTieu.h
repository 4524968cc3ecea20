#pragma once

#include "core/pooling/ObjectPoolItem.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace XLQ::Gameplay {

/// A dart launcher that watches an area, its own trigger collider: `delayActive` seconds after something enters, it
/// fires a pooled `PhiTieu` along its own x axis, and again every `offsetActive` seconds while something stays
/// inside. Its `trapSign` lights when it is about to fire: on entry, and halfway between two darts. Leaving the area
/// before a dart flies stops it.
class BayPhiTieu final : public Engine::Component {
public:
    static constexpr std::string_view trigger = "Trigger";
    static constexpr std::string_view enableSign = "EnableSign";

    void Describe(Engine::Fields& fields) override;

    void Trigger();
    void EnableSign();

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

    float delayActive = 1;
    float offsetActive = 2;
    Common::Pooling::ObjectPoolItem phiTieuItem;
    Engine::Ref<Engine::SceneObject> trapSign;
    Engine::AudioClip launchAudio;
};

}  // namespace XLQ::Gameplay
