#pragma once

#include "engine/effects/Trail.h"
#include "engine/time/Tween.h"

namespace XLQ::Common::Utilities {

/// Makes a pooled picture an after-image: each time it is switched on it shows half transparent and fades out.
class SkinMeshLayerSetter final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override;

    Engine::Ref<Engine::Drawable> skinnedMeshRenderer;
    Engine::Tween fade;
};

/// Draws a pooled trail in front of the units, and keeps a reused one from streaking over from its last place.
class TrailLayerSetter final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreated() override;
    void OnDisabled() override { trail->Clear(); }

    Engine::Ref<Engine::Trail> trail;
};

}  // namespace XLQ::Common::Utilities
