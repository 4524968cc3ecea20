#include "menu/arena/SeasonCountdown.h"

#include <cmath>

#include "online/arena/PvpDataManager.h"

using XLQ::Online::PvpDataManager;

namespace XLQ::Entry::Arena {

TimeSpanParts TimeSpanParts::Of(std::int64_t totalSeconds) {
    const std::int64_t left = std::max<std::int64_t>(totalSeconds, 0);
    return {left / 86400, static_cast<int>(left / 3600 % 24), static_cast<int>(left / 60 % 60),
            static_cast<int>(left % 60)};
}

// Both count from the server's time now, not from the moment that the screen opened: a screen shown again, or a
// reply that came a while ago, still shows the time that is truly left.

std::int64_t SecondsToSeasonEnd() {
    const auto& season = PvpDataManager::Instance();
    return (season.SsTimeEnd() - season.CurrentServerTime()) / 1000;
}

double SecondsToSeasonOpen() {
    const auto& season = PvpDataManager::Instance();
    const std::int64_t opening = (season.SsTimeEnd() / DAY_MILLISECONDS + 1) * DAY_MILLISECONDS;
    return static_cast<double>(opening - season.CurrentServerTime()) / 1000;
}

}  // namespace XLQ::Entry::Arena
