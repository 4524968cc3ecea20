#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace Engine {

/// A date and time of day on the local calendar, without time zone, as saves store it.
///
/// It counts ticks of 100 ns from 1 January of year 1. The default, tick 0, is the moment that was never set.
class DateTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using LocalTime = std::chrono::local_time<Ticks>;

    /// The last tick of the year 9999.
    static constexpr Ticks MAX_TICKS{3'155'378'975'999'999'999};

    constexpr DateTime() = default;
    constexpr explicit DateTime(Ticks ticks) : ticks(ticks) {}
    constexpr explicit DateTime(LocalTime time) : ticks(time - YEAR_ONE) {}
    constexpr DateTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0)
        : DateTime(std::chrono::local_days(std::chrono::year(year) / month / day) + std::chrono::hours(hour) +
                   std::chrono::minutes(minute) + std::chrono::seconds(second)) {}

    constexpr Ticks SinceYearOne() const { return ticks; }
    constexpr LocalTime ToLocalTime() const { return YEAR_ONE + ticks; }

    /// The same day at 00:00:00.
    constexpr DateTime Date() const { return DateTime(Ticks(std::chrono::floor<std::chrono::days>(ticks))); }

    /// Sunday is 0, Saturday 6.
    constexpr int DayOfWeek() const {
        const std::chrono::weekday weekday(std::chrono::floor<std::chrono::days>(ToLocalTime()));
        return static_cast<int>(weekday.c_encoding());
    }

    constexpr DateTime operator+(Ticks span) const { return DateTime(ticks + span); }
    constexpr DateTime operator-(Ticks span) const { return DateTime(ticks - span); }
    constexpr Ticks operator-(DateTime earlier) const { return ticks - earlier.ticks; }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::chrono::local_days YEAR_ONE{std::chrono::year(1) / 1 / 1};

    Ticks ticks{0};
};

}  // namespace Engine
