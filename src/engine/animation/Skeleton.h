#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatedObject.h"
#include "engine/animation/Pose.h"
#include "engine/animation/Track.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays a rig's clips on its bones and on the objects they key. It draws nothing: a `SkeletonView` or a
/// `SkeletonGraphic` beside it does, so a hidden figure keeps animating and a disabled skeleton stands frozen.
///
/// It runs on game time, in the frame's animation phase. Every method works before the object first wakes, and one
/// that is given a name the rig does not know throws a `ContentError`.
class Skeleton final : public Component {
public:
    /// A higher track covers the lower ones in what its clip keys.
    static constexpr int TRACK_COUNT = 4;

    /// The skeleton on the object of `component`. Throws when there is none.
    static Skeleton& Beside(const Component& component);

    /// `rig`; `skin`; `clip`, played from the start; `fade`; `timeScale`; `realTime`; `events`, actions by event name.
    void Describe(Fields& fields) override;

    const Rig& GetRig() const { return rig; }
    /// Starts afresh with another rig: no plays, no aims, the default skin.
    void SetRig(Rig value);

    /// Replaces what `track` plays. The pose cross-fades over `fade` seconds, or the authored `fade`, unless nothing
    /// was playing.
    Track& Play(std::string_view clip, bool loop, int track = 0, std::optional<float> fade = {});
    Track& GetTrack(int track = 0);
    void ClearTrack(int track, std::optional<float> fade = {});
    /// Stops everything at once, which leaves the setup pose.
    void ClearTracks();
    bool IsFading() const { return fadeLeft > 0; }
    float ClipLength(std::string_view clip) const { return rig->ClipNamed(clip).length; }

    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value; }

    void SetSkin(std::string_view name);
    /// Moves a piece to another bone. It keeps its offset and its place in the drawing order.
    void Attach(std::string_view piece, std::string_view bone);
    /// Shows `sprite` on a piece, whatever skins and clips say. An empty sprite hides it; none gives it back.
    void SetSprite(std::string_view piece, std::optional<Sprite> sprite);

    /// Keeps the bone's direction `axis` (degrees from its x axis) pointed at `target`.
    void Aim(int bone, Ref<Transform> target, float axis = 0);
    /// Gives the bones that point at `target` back to the clips.
    void StopAiming(Ref<Transform> target);

    const Pose& CurrentPose();
    /// From the bone's space to the world, both in units.
    Affine BoneToWorld(int bone);

    Event<std::string_view> onEvent;  ///< The events of every play.
    Event<> onBeforeAdvance;          ///< The last chance to choose what this frame plays.

private:
    friend class AnimationSystem;

    struct Aimer {
        int bone = 0;
        Ref<Transform> target;
        float axis = 0;
    };

    void OnEnabled() override;
    void Advance(float dt);
    /// Puts the authored rig, skin and clip into effect, once.
    void Prepare();
    void BeginFade(std::optional<float> seconds);
    void BlendChannels();
    void FollowAimTargets();
    void ApplyToObjects();
    void RunBoundActions(std::string_view event);

    Rig rig;
    std::string firstSkin, firstClip;
    float usualFade = 0;
    float timeScale = 1;
    bool realTime = false;  ///< Keeps moving while game time stands still.
    std::map<std::string, Event<>, std::less<>> boundActions;

    bool prepared = false, listed = false;
    std::array<Track, TRACK_COUNT> tracks;
    Pose pose;
    std::vector<float> fadeFrom;
    float fadeLength = 0, fadeLeft = 0;
    std::vector<Aimer> aimers;
    std::vector<AnimatedObject> objects;
    bool poseIsStale = true;
};

}  // namespace Engine
