#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace XLQ::Entry::Shop {

/// A span of whole seconds as hours, minutes and seconds, two digits each. A negative span reads as none.
inline std::string TimeSpanText(long long seconds) {
    seconds = std::max(seconds, 0LL);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace XLQ::Entry::Shop
