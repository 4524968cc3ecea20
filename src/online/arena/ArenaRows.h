#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace XLQ::Online {

/// One row of the season's leaderboard, as the backend sends it.
struct PlayerPVPInfo {
    int score = 0;
    int strings = 0;  ///< The win streak.
    int season = 0;
    std::string id;  ///< The backend's user id: the one way to tell the player's own row.
    std::string group;
    std::string name;  ///< Chosen by another player: show it plain.

    /// Reads what it can of one row; a member that is missing or of another kind stays at its default.
    static PlayerPVPInfo FromJson(const nlohmann::json& row);
    static std::vector<PlayerPVPInfo> ListFromJson(const nlohmann::json& rows);
};

/// One battle of the player's history.
struct MatchInfo {
    int season = 0;
    int score = 0;
    std::string competitor;  ///< The opponent's name, "^" and the battle's date as day/month/year.
    std::string result;      ///< "win" or "lose".
    std::string id;

    static MatchInfo FromJson(const nlohmann::json& row);
    static std::vector<MatchInfo> ListFromJson(const nlohmann::json& rows);
};

}  // namespace XLQ::Online
