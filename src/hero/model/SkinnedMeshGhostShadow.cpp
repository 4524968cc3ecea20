#include "hero/model/SkinnedMeshGhostShadow.h"

#include "combat/movement/CharacterAnimation.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/time/Time.h"
#include "hero/model/SkinnedMeshIllusion.h"

using namespace Engine;

namespace XLQ::Combat {

void SkinnedMeshGhostShadow::Describe(Fields& fields) {
    fields("illusionTemplate", illusionTemplate)("initInstance", initInstance)("maxInstance", maxInstance);
    fields("delaySpawn", delaySpawn)("timeLife", timeLife);
}

void SkinnedMeshGhostShadow::OnAwake(CharacterAnimation& animation) {
    anim = animation;
    for (int i = 0; i < initInstance && illusionTemplate; ++i) MakeIllusion().Owner().SetActive(false);
    SetEnabled(false);
}

void SkinnedMeshGhostShadow::Enable(bool isEnable) {
    elapse = 0;
    isActive = isEnable;
    SetEnabled(isEnable);
}

void SkinnedMeshGhostShadow::OnPhysicsStep() {
    if (!isActive) return;
    elapse += Time::PHYSICS_STEP;
    if (elapse <= delaySpawn) return;
    CallAnIllution();
    elapse = 0;
}

void SkinnedMeshGhostShadow::CallAnIllution() {
    // The figure stands in the graph's state at this moment: freezing its pose is playing that state at that time.
    const Ref<AnimatorGraph> graph = anim ? anim->AnimatorGraph() : nullptr;
    SkinnedMeshIllusion* illusion = graph ? GetIllusion() : nullptr;
    if (!illusion) return;
    tempIllusion = illusion;
    illusion->SetActive(GetTransform(), Skeleton::Beside(*graph));
}

SkinnedMeshIllusion* SkinnedMeshGhostShadow::GetIllusion() {
    for (const auto& illusion : pool)
        if (illusion && !illusion->Owner().IsActiveSelf()) return illusion.Get();
    if (static_cast<int>(pool.size()) < maxInstance && illusionTemplate) return &MakeIllusion();
    return nullptr;
}

SkinnedMeshIllusion& SkinnedMeshGhostShadow::MakeIllusion() {
    // Copies stand in the world, not under the hero, so that they stay where the hero was.
    const auto copy = illusionTemplate.Instantiate();
    auto illusion = copy->GetComponent<SkinnedMeshIllusion>();
    illusion->Init(timeLife);
    pool.push_back(illusion);
    return *illusion;
}

}  // namespace XLQ::Combat
