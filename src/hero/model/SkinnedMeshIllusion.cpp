#include "hero/model/SkinnedMeshIllusion.h"

#include <limits>

#include "engine/animation/AfterImage.h"

using namespace Engine;

namespace XLQ::Combat {

void SkinnedMeshIllusion::Describe(Fields& fields) {
    fields("skinnedMesh", skinnedMesh)("meshLayerOrder", meshLayerOrder)("alphaOverLifeTime", alphaOverLifeTime);
}

void SkinnedMeshIllusion::Init(float seconds) {
    for (const auto& mesh : skinnedMesh) mesh->SetOrder(meshLayerOrder);
    timeLife = seconds;
}

void SkinnedMeshIllusion::SetActive(const Transform& transformInfo, Skeleton& figure) {
    Transform& own = GetTransform();
    own.SetPosition(transformInfo.Position());
    own.SetYaw(transformInfo.Yaw());
    elapse = 0;
    Owner().SetActive(true);
    // The copy keeps the frozen pose for as long as it lasts; its fading is this component's, along the ramp.
    for (const auto& mesh : skinnedMesh) mesh->Show(figure, std::numeric_limits<float>::max());
}

void SkinnedMeshIllusion::OnFrame(float dt) {
    const float alpha = alphaOverLifeTime.At(timeLife > 0 ? elapse / timeLife : 1) * 0.5f;
    for (const auto& mesh : skinnedMesh) mesh->SetAlpha(alpha);
    elapse += dt;
    if (elapse > timeLife) Owner().SetActive(false);
}

}  // namespace XLQ::Combat
