#pragma once

#include <map>
#include <string>

#include "combat/movement/CharacterAnimation.h"

namespace Engine {
class ClipPlayer;
}

namespace XLQ::Combat {

class SkinnedMeshGhostShadow;

/// The animation player of a clip-driven hero: states ask for clips by name, and it plays them on the clip player of
/// the hero's figure. The graph's triggers are only remembered. A figure's clips may bear other names than the states
/// use: `clips` maps a state's name of a clip to the figure's ("Move": "Run").
class HeroAnimation final : public CharacterAnimation {
public:
    /// `clips`.
    void Describe(Engine::Fields& fields) override;

    void OnAwake(CharacterComponenManager& hub) override;
    /// Plays "Idle" at each new life.
    void OnSpawn() override;
    /// The clip playing, by the states' name for it; otherwise the last one asked for.
    std::string PlayingAnim() override;
    /// The clip's own wrap mode decides whether it loops.
    void PlayAnimation(std::string_view name, bool loop, float timeScale) override;
    float AnimTime(std::string_view name) override;
    float AnimTimeLength(std::string_view name) override;
    void SetAnimationLayer(std::string_view name, int layer) override;
    void AddMixingTransform(std::string_view name, std::string_view mixBone) override;

private:
    /// The figure's name of a clip.
    std::string ClipOf(std::string_view name) const;
    /// The clip player, looked up until there is one.
    Engine::ClipPlayer& Player();

    std::map<std::string, std::string, std::less<>> clips;
    Engine::Ref<Engine::ClipPlayer> anim;
    Engine::Ref<SkinnedMeshGhostShadow> skinnedMeshGhostShadow;
};

}  // namespace XLQ::Combat
