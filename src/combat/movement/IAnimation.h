#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"

namespace Engine {
class AnimatorGraph;
}

namespace XLQ::Combat {

/// How states and skills animate a unit. A player works either by clip names (`PlayAnimation`) or by the animator
/// graph's hashes (`PlayAnimationHash`); each ignores the other's requests. Times are seconds of the clip.
class IAnimation {
public:
    virtual ~IAnimation() = default;

    /// The clip playing, by name.
    virtual std::string PlayingAnim() = 0;
    /// The graph state last asked for; -1 before the first request.
    virtual int PlayingHashAnim() = 0;
    virtual void PlayAnimation(std::string_view name, bool loop, float timeScale) = 0;
    /// Seconds played of the clip; 0 when it is not playing.
    virtual float AnimTime(std::string_view name) = 0;
    virtual float AnimTimeLength(std::string_view name) = 0;
    virtual void SetAnimationLayer(std::string_view name, int layer) = 0;
    /// From its next play, the clip moves only `mixBone` and what hangs from it.
    virtual void AddMixingTransform(std::string_view name, std::string_view mixBone) = 0;
    virtual void PlayAnimationHash(int hashName, bool loop, float timeScale) = 0;
    virtual void ResetTriggerAnimationByHash(int hashName) = 0;
    virtual float AnimHashTime(int hashName) = 0;
    virtual float AnimHashLength(int hashName) = 0;
    /// The unit's graph; none for players that work by clip names.
    virtual Engine::Ref<Engine::AnimatorGraph> AnimatorGraph() = 0;
    virtual bool IsEndCurrentAnimation() = 0;
    virtual void SetToSetupPose() = 0;
};

}  // namespace XLQ::Combat
