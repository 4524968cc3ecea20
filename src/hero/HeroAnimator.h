#pragma once

#include "combat/movement/CharacterAnimation.h"
#include "data/weapons/WeaponType.h"

namespace XLQ::Combat {

class IMovement;
class SkinnedMeshGhostShadow;

/// A hero's animation player: an adapter over the animator graph of the costume model. States and skills set the
/// graph's triggers by hash; requests for clips by name do nothing on a hero. Each tick it tells the graph whether
/// the hero stands on the ground ("isGrounded"), and the weapon in hand picks the graph's variants ("WeaponType").
class HeroAnimator final : public CharacterAnimation {
public:
    void OnAwake(CharacterComponenManager& hub) override;
    void UpdateComponent(float deltaTime) override;

    /// Sets the trigger; the graph plays at `timeScale`. `loop` is the graph's to decide.
    void PlayAnimationHash(int hashName, bool loop, float timeScale) override;
    void ResetTriggerAnimationByHash(int hashName) override;
    void PlayAnimation(std::string_view, bool, float) override {}
    std::string PlayingAnim() override { return {}; }
    /// The graph below the hero, looked up until there is one.
    Engine::Ref<Engine::AnimatorGraph> AnimatorGraph() override;
    /// The graph's state has played its clip to the end and is not blending into another; true without a clip.
    bool IsEndCurrentAnimation() override;
    /// Of the graph's current state when it is the one asked for; otherwise 100 and 0.
    float AnimHashLength(int hashName) override;
    float AnimHashTime(int hashName) override;

    /// Picks the weapon's variant and, when a trigger was played before, re-enters that move in it.
    void SetUpWeaponParams(WeaponType weaponType);

private:
    Engine::Ref<Engine::AnimatorGraph> anim;
    Engine::Ref<SkinnedMeshGhostShadow> skinnedMeshGhostShadow;
    Engine::Ref<IMovement> movement;
};

}  // namespace XLQ::Combat
