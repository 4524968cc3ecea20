/*
 * Turns 64-bit draws into floats and integers and keeps two streams, one for the game and one for
 * show. A call takes one draw from its stream, except for an empty integer range, which takes
 * none.
 */
#include "engine/platform/Random.h"

#include <cmath>

#include "engine/scene/Runtime.h"

namespace Engine {

float RandomSource::Value() {
    constexpr int BITS = 24;  // As many as a float holds exactly.
    // The top 24 bits give 0 to 16777215, and dividing by 16777215 makes 1 reachable.
    return static_cast<float>(Next() >> (64 - BITS)) / ((1 << BITS) - 1);
}

float RandomSource::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, since the difference can overflow an int: from -2000000000 to 2000000000 it
    // is 4000000000.
    const std::uint64_t count = std::int64_t{max} - min;
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

namespace Random {
namespace {

struct Streams final : System {
    RandomSource game{Runtime::Current().Options().seed};
    // The inverted seed sets this stream apart, while one seed still fixes both.
    RandomSource cosmetic{~Runtime::Current().Options().seed};
};

}  // namespace

float Value() {
    return GetSystem<Streams>().game.Value();
}
float Range(float min, float max) {
    return GetSystem<Streams>().game.Range(min, max);
}
int Range(int min, int max) {
    return GetSystem<Streams>().game.Range(min, max);
}
RandomSource& Cosmetic() {
    return GetSystem<Streams>().cosmetic;
}

}  // namespace Random
}  // namespace Engine
