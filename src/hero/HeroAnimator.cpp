/*
 * Passes triggers, speed and parameters to the animator graph below the hero and reads clip length
 * and progress back. OnAwake looks the graph up, and AnimatorGraph() searches again while there is
 * none, so its callers check for null. The last trigger played is remembered, because
 * SetUpWeaponParams sets it again for a new weapon.
 */
#include "hero/HeroAnimator.h"

#include "combat/movement/CharacterMovement.h"
#include "combat/unit/CharacterComponenManager.h"
#include "engine/animation/AnimatorGraph.h"
#include "hero/model/SkinnedMeshGhostShadow.h"

using namespace Engine;

namespace XLQ::Combat {

void HeroAnimator::OnAwake(CharacterComponenManager& hub) {
    CharacterAnimation::OnAwake(hub);
    movement = Ref<IMovement>(&hub.CharacterMovement());
    anim = Owner().GetComponentInChildren<Engine::AnimatorGraph>(true);
    skinnedMeshGhostShadow = GetComponent<SkinnedMeshGhostShadow>();
    if (!skinnedMeshGhostShadow) throw std::runtime_error(Owner().Path() + " lacks its SkinnedMeshGhostShadow");
    skinnedMeshGhostShadow->OnAwake(*this);
}

void HeroAnimator::UpdateComponent(float /*deltaTime*/) {
    // Uses the cached graph and starts no search of its own, so the tick stays silent until
    // another call has found one.
    if (anim && anim->IsLive()) anim->SetBool(Hashes().isGroundedHash, !movement->IsInTheAir());
}

void HeroAnimator::PlayAnimationHash(int hashName, bool /*loop*/, float timeScale) {
    // Kept even without a graph, so that SetUpWeaponParams can still set this trigger once there
    // is one.
    currentHashAnim = hashName;
    if (auto graph = AnimatorGraph()) {
        graph->SetSpeed(timeScale);
        graph->SetTrigger(hashName);
    }
}

void HeroAnimator::ResetTriggerAnimationByHash(int hashName) {
    if (auto graph = AnimatorGraph()) graph->ResetTrigger(hashName);
}

Ref<AnimatorGraph> HeroAnimator::AnimatorGraph() {
    if (!anim) anim = Owner().GetComponentInChildren<Engine::AnimatorGraph>(true);
    return anim;
}

bool HeroAnimator::IsEndCurrentAnimation() {
    auto graph = AnimatorGraph();
    const Clip* clip = graph ? graph->CurrentClip() : nullptr;
    if (!clip) return true;
    // The product is the time played: a clip of 0.8 at 0.5 has played 0.4 and has not ended.
    return clip->length * graph->NormalizedTime() >= clip->length && !graph->IsInTransition();
}

float HeroAnimator::AnimHashLength(int hashName) {
    auto graph = AnimatorGraph();
    // Together with the 0 from AnimHashTime, a state not yet entered reads as 0 of 100, far from
    // its end.
    if (!graph || graph->CurrentStateHash() != hashName) return 100;
    const Clip* clip = graph->CurrentClip();
    return clip ? clip->length : 0;
}

float HeroAnimator::AnimHashTime(int hashName) {
    auto graph = AnimatorGraph();
    if (!graph || graph->CurrentStateHash() != hashName) return 0;
    const Clip* clip = graph->CurrentClip();
    return clip ? clip->length * graph->NormalizedTime() : 0;
}

void HeroAnimator::SetUpWeaponParams(WeaponType weaponType) {
    auto graph = AnimatorGraph();
    if (!graph) return;
    graph->SetInt(Hashes().weaponTypeHash, static_cast<int>(weaponType));
    // The graph picks a move's variant as it enters it, so the move in progress is entered again.
    if (currentHashAnim != -1) graph->SetTrigger(currentHashAnim);
}

}  // namespace XLQ::Combat
