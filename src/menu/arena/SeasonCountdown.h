#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace XLQ::Entry::Arena {

/// A span of whole seconds as days, hours, minutes and seconds.
struct TimeSpanParts {
    std::int64_t days = 0;
    int hours = 0, minutes = 0, seconds = 0;

    /// A negative span reads as zero.
    static TimeSpanParts Of(std::int64_t totalSeconds);
};

/// One day of the backend's clock, in milliseconds.
inline constexpr std::int64_t DAY_MILLISECONDS = 86'400'000;

/// Seconds left of the season: (end - server time now) / 1000, whole.
std::int64_t SecondsToSeasonEnd();
/// Seconds until the next season opens: at the first midnight of the backend's clock after the season's end.
double SecondsToSeasonOpen();

}  // namespace XLQ::Entry::Arena
