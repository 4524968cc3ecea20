#pragma once

#include <vector>

#include "engine/effects/EffectValues.h"
#include "engine/scene/Component.h"

namespace Engine {
class AfterImage;
class Skeleton;
}  // namespace Engine

namespace XLQ::Combat {

/// One copy of a ghost trail: the hero's pose frozen where the hero stood, fading over its life and then switched
/// off, which frees it for the next use.
class SkinnedMeshIllusion final : public Engine::Component {
public:
    /// `skinnedMesh`: the after-images that draw the copy; `meshLayerOrder`; `alphaOverLifeTime`, a ramp over the
    /// copy's life.
    void Describe(Engine::Fields& fields) override;

    /// Seconds that a copy shows.
    void Init(float timeLife);
    /// Freezes `figure` as it is now, at the place of `transformInfo`, and shows the copy.
    void SetActive(const Engine::Transform& transformInfo, Engine::Skeleton& figure);

private:
    void OnFrame(float dt) override;

    int meshLayerOrder = 3;
    Engine::Ramp<float> alphaOverLifeTime{1};
    std::vector<Engine::Ref<Engine::AfterImage>> skinnedMesh;
    float timeLife = 0.3f, elapse = 0;
};

}  // namespace XLQ::Combat
