#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

/// The wall clock counts in steps of 100 ns, which spans every date from year 1 to 9999.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A moment as the device's own clock and calendar show it.
using LocalTime = std::chrono::local_time<Ticks>;
using UtcTime = std::chrono::sys_time<Ticks>;

namespace Clock {

LocalTime Now();
/// A clock that was given at start lies in the zone of UTC.
UtcTime UtcNow();
/// Moves the wall clock of this run; frame time is not affected.
void Advance(Ticks amount);

}  // namespace Clock
}  // namespace Engine
