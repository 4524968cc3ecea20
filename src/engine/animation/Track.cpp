/*
 * Moves one play of a clip forward in time, raises the events it passes, and writes its curves
 * into the channels.
 */
#include "engine/animation/Track.h"

#include <cmath>
#include <utility>

#include "engine/platform/Log.h"

namespace Engine {

void Track::Start(const Clip* next, bool looping) {
    // The count outlives the reset, so Advance can tell that a handler started another play, even
    // of the same clip.
    const unsigned play = plays + 1;
    *this = Track();
    plays = play;
    clip = next;
    // A clip without length never loops, which keeps the divisions by its length valid.
    loop = looping && next && next->length > 0;
}

void Track::Advance(float dt, const Event<std::string_view>& everyEvent) {
    if (!clip) return;
    time += dt * speed;
    // The span excludes its start and includes its end, so no moment is announced twice. A fresh
    // play starts from -1, which makes a cue at 0 due.
    const float from = std::exchange(announced, time), to = time;
    const auto isDue = [&](float moment) { return from < moment && moment <= to; };
    const unsigned play = plays;

    // One lap early, so that rounding at a lap's end loses nothing.
    const int firstLap = loop ? std::max(0, static_cast<int>(from / clip->length) - 1) : 0;
    const int lastLap = loop ? static_cast<int>(to / clip->length) + 1 : 0;
    for (int lap = firstLap; lap <= lastLap; ++lap) {
        const float start = static_cast<float>(lap) * clip->length;
        for (const Clip::Cue& cue : clip->events) {
            if (!isDue(start + cue.time)) continue;
            Log::Guard([&] { onEvent.Raise(cue.name); });
            Log::Guard([&] { everyEvent.Raise(cue.name); });
            // The handler replaced the play, so `clip` may now be another clip or null.
            if (plays != play) return;
        }
        if (isDue(start + clip->length)) Log::Guard([&] { onComplete.Raise(); });
        if (plays != play) return;
    }
}

void Track::Apply(const RigData& rig, std::span<float> channels) const {
    if (!clip) return;
    const float at = loop ? std::fmod(time, clip->length) : std::min(time, clip->length);
    for (const Curve& curve : clip->curves)
        if (mask < 0 || rig.IsChannelBelow(curve.channel, mask)) channels[curve.channel] = curve.Sample(at);
}

}  // namespace Engine
