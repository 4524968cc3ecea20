/*
 * Turns keys into a smooth curve and samples it. `Finish` runs once, before sampling, on at least
 * one key: it adds the keys that the ends need and works out the slopes that `Sample` blends
 * between.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/scene/Math.h"

namespace Engine {

namespace {

float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean, and level at a turning point: that keeps a curve between its keys.
float SlopeThrough(float before, float after) {
    // Slopes of 1 and 3 give 1.5; 1 and -3 give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

void Curve::Finish(float rest, std::optional<float> period) {
    Key first = keys.front();
    if (!period && first.time > 0) keys.insert(keys.begin(), {0, rest, {}, 0});
    // Closes the loop with a copy of the first key: keys at 0.2 and 0.8 with a period of 1 gain
    // one at 1.2.
    if (period && keys.back().time < first.time + *period) {
        first.time += *period;
        keys.push_back(first);
    }
    if (keys.size() < 2) return;

    const std::size_t last = keys.size() - 1;
    for (std::size_t i = 1; i < last; ++i)
        keys[i].slope = SlopeThrough(SlopeBetween(keys[i - 1], keys[i]), SlopeBetween(keys[i], keys[i + 1]));
    // Without a loop the two end keys are given no slope here.
    if (!period) return;

    keys[0].slope = SlopeThrough(SlopeBetween(keys[last - 1], keys[last]), SlopeBetween(keys[0], keys[1]));
    keys[last].slope = keys[0].slope;
    if (keys[0].time > 0) {
        // The stretch that runs over the end of the loop also covers its beginning.
        Key wrapped = keys[last - 1];
        // In the same example the key at 0.8 is copied to -0.2, so that time 0 lies between two
        // keys.
        wrapped.time -= *period;
        keys.insert(keys.begin(), wrapped);
    }
}

float Curve::Sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Outside the keys the nearest end value holds.
    if (next == keys.begin()) return next->value;
    const Key& from = *std::prev(next);
    if (next == keys.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    if (next->ease) return Lerp(from.value, next->value, Evaluate(*next->ease, t));
    // Adds the slopes to the smooth step: from 0 to 1 over 2 seconds with both slopes 0.5, t =
    // 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
    const float lean = t * (1 - t) * span * (from.slope * (1 - t) - next->slope * t);
    return Lerp(from.value, next->value, t * t * (3 - 2 * t)) + lean;
}

}  // namespace Engine
