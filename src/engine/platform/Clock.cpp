/*
 * Tells UTC and local time, either from the system clock or from a fixed start time in the run's
 * options. A given clock stands still except for what Advance adds; the system clock runs on with
 * the same amount added.
 */
#include "engine/platform/Clock.h"

#include <ctime>

#include "engine/scene/Runtime.h"

namespace Engine::Clock {
namespace {

struct WallClock final : System {
    const std::optional<LocalTime> given = Runtime::Current().Options().clock;
    Ticks advanced{0};
};

std::chrono::seconds ZoneOffsetAt(UtcTime moment) {
    // Floor also rounds towards the past before 1970, where a plain cast would round up.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace

UtcTime UtcNow() {
    const auto& clock = GetSystem<WallClock>();
    if (clock.given) return UtcTime(clock.given->time_since_epoch()) + clock.advanced;
    return std::chrono::floor<Ticks>(std::chrono::system_clock::now()) + clock.advanced;
}

LocalTime Now() {
    const UtcTime now = UtcNow();
    const LocalTime unzoned(now.time_since_epoch());
    // The offset is looked up for this very moment, so it follows daylight saving time.
    return GetSystem<WallClock>().given ? unzoned : unzoned + ZoneOffsetAt(now);
}

void Advance(Ticks amount) {
    GetSystem<WallClock>().advanced += amount;
}

}  // namespace Engine::Clock
