#include "combat/text/SkeletalEffectAnimationEventTrigger.h"

#include "engine/animation/Skeleton.h"
#include "engine/scene/SceneObject.h"

namespace XLQ::Combat {

void SkeletalEffectAnimationEventTrigger::Init() {
    animState = &View();
}

void SkeletalEffectAnimationEventTrigger::Init(bool active) {
    Init();
    SetActive(active);
}

Engine::Skeleton& SkeletalEffectAnimationEventTrigger::AnimState() {
    // Like any cached state, it must have been taken first; asking earlier is the caller's mistake.
    if (!animState) throw std::logic_error("the effect at " + Owner().Path() + " was played before Init");
    return *animState;
}

}  // namespace XLQ::Combat
