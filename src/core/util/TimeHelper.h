#pragma once

#include "engine/serial/DateTime.h"

/// The calendar behind every daily and weekly reset, in the device's local time.
namespace TimeHelper {

inline constexpr int HOUR_PER_DAY = 24;
inline constexpr std::chrono::hours ONE_DAY{HOUR_PER_DAY};

Engine::DateTime Now();

/// Whether a midnight lies after `fromDateTime` and at or before `toDateTime`. A clock set back gives false.
bool IsPassedDay(Engine::DateTime fromDateTime, Engine::DateTime toDateTime);

Engine::DateTime StartDayOfMoment(Engine::DateTime moment);

/// 00:00 of the first Sunday after the day of `now`; on a Sunday that is a week away.
Engine::DateTime StartOfNextWeek(Engine::DateTime now);

}  // namespace TimeHelper
