#pragma once

#include <string_view>

/// The arena season's status as the backend sends it. These texts are what goes over the wire.
namespace SeasonStatus {

inline constexpr std::string_view OPEN = "open";
inline constexpr std::string_view CLOSE = "close";  ///< Still running: every screen treats it as open.
inline constexpr std::string_view END = "end";      ///< Over: the next season's opening is counted down.
inline constexpr std::string_view STOP = "stop";    ///< Registration has closed.

/// Open or close: the player may join and fight.
inline bool IsRunning(std::string_view status) {
    return status == OPEN || status == CLOSE;
}
inline bool IsOver(std::string_view status) {
    return status == END || status == STOP;
}

}  // namespace SeasonStatus

/// The five tiers of the arena's ranks, worst first. A rank id is tier * 5 + sub-rank - 1.
enum class RankTier { Bronze, Silver, Gold, Platinum, Challenge };
