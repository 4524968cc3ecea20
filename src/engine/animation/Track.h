#pragma once

#include <span>
#include <string_view>

#include "engine/animation/RigData.h"
#include "engine/scene/Event.h"

namespace Engine {

/// One play of one clip. The next play on the same track replaces it, with its settings and its handlers.
class Track {
public:
    /// Null while the track is empty.
    const Clip* GetClip() const { return clip; }
    /// Seconds played. It keeps growing through loops and past the end.
    float Time() const { return time; }
    /// Jumps there without raising the events on the way.
    void SetTime(float seconds) { time = announced = seconds; }
    /// A play that does not loop has reached its end, and holds the last pose.
    bool IsFinished() const { return clip && !loop && time >= clip->length; }

    float speed = 1;
    int mask = -1;                    ///< When a bone, the play moves only that bone and what hangs from it.
    Event<std::string_view> onEvent;  ///< The clip's events, by name.
    Event<> onComplete;               ///< At the end of the clip, or of each loop.

private:
    friend class Skeleton;

    /// Null empties the track.
    void Start(const Clip* next, bool looping);
    /// Raises what falls due, also to `everyEvent`, and stops as soon as a handler replaces the play.
    void Advance(float dt, const Event<std::string_view>& everyEvent);
    void Apply(const RigData& rig, std::span<float> channels) const;

    const Clip* clip = nullptr;
    bool loop = false;
    float time = 0;
    float announced = -1;  ///< Events up to and including this time have been raised.
    unsigned plays = 0;
};

}  // namespace Engine
