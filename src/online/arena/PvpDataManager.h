#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/stats/HeroAttributeSet.h"
#include "online/arena/ArenaRows.h"

namespace XLQ::Online {

/// The current arena season as this run knows it: status and times, whether the player has joined, score, win
/// streak and battles left, a finished season's waiting reward, the opponent found and the last leaderboard.
///
/// It lives in memory for the run and is never saved; every value comes from the backend's replies, which its
/// handlers read. Sign-out leaves it alone. One season check and one season info load may be pending at a time: a
/// second call replaces the kept callback, and the first reply calls it.
class PvpDataManager {
public:
    using LoadCallback = std::function<void(bool)>;

    /// The one of this run, made on first use.
    static PvpDataManager& Instance();

    // Requests to the backend. Each answers through its handler below.
    void CheckJoinSeason(std::function<void()> onCheckSeasonComplete);
    void LoadSeasonInfo(LoadCallback onLoadCompleted);
    void LoadLeaderboard(std::function<void()> onLoadCompleted);
    void RequestClaimSeasonReward(LoadCallback onClaimed);
    void RequestFindOpponent(LoadCallback callbackFindComplete);
    void PushClientAttributeSetToServer(const HeroAttributeSet& set);

    // What the replies do. They take the backend client's result object, which always holds "result".
    void OnCheckSeasonCompleted(const nlohmann::json& data);
    void OnGetSeasonInfo(const nlohmann::json& data);
    void OnGetLeaderboard(const nlohmann::json& data, const std::function<void()>& onLoadCompleted);
    void OnClaimSeasonReward(const nlohmann::json& data, const LoadCallback& onClaimed);
    void OnFindOpponent(const nlohmann::json& data, const LoadCallback& callbackFindComplete);

    /// After a battle: moves the player's own row of the local board (the first with the signed-in user's id) by
    /// `scoreChange`, re-orders the board by score, highest first, and returns the rank id to show as the new one.
    /// Only the backend can tell a new rank id, which it does at the next sign-in, so this is the account's rank id
    /// as last told (0 without one): the result screen shows the same kind of number on both sides.
    int LocalUpdateNewPlayerRank(int scoreChange);
    /// The same, for the account of that id and rank.
    int LocalUpdateNewPlayerRank(int scoreChange, const std::string& userId, int accountRank);

    /// The server's clock now, in milliseconds: the last server time plus the real time since it came. Until one
    /// has come the device's own clock stands in.
    std::int64_t CurrentServerTime() const;

    bool HasSeasonInfo() const { return hasSeasonInfo; }
    const std::string& CurrentSeasonStatus() const { return currentSeasonStatus; }
    void SetCurrentSeasonStatus(std::string status) { currentSeasonStatus = std::move(status); }
    int Score() const { return score; }
    void SetScore(int value) { score = value; }
    int WinStreak() const { return winStreak; }
    void SetWinStreak(int value) { winStreak = value; }
    int PvpBattleTurn() const { return pvpBattleTurn; }
    int CurrentSeasonId() const { return currentSeasonId; }
    bool HasSeasonReward() const { return hasSeasonReward; }
    int RewardSeasonRank() const { return rewardSeasonRank; }
    int RewardSeasonId() const { return rewardSeasonId; }
    int RewardRankResult() const { return rewardRankResult; }
    int RewardSeasonRankIndex() const { return rewardSeasonRankIndex; }
    bool HasJoinedCurrentSeason() const { return hasJoinedCurrentSeason; }
    const std::vector<PlayerPVPInfo>& LeaderBoard() const { return leaderboard; }
    void SetLeaderBoard(std::vector<PlayerPVPInfo> board) { leaderboard = std::move(board); }
    const std::string& OpponentRank() const { return opponentRank; }
    const std::string& OpponentName() const { return opponentName; }
    std::int64_t SsTimeStart() const { return ssTimeStart; }
    std::int64_t SsTimeEnd() const { return ssTimeEnd; }
    std::int64_t ServerTime() const { return serverTime; }
    bool IsClientOutDate() const { return isClientOutDate; }
    const HeroAttributeSet& PlayerServerAttribute() const { return playerServerAttribute; }

    static constexpr int BOARD_PLACE_WITHOUT_INDEX = 30;

private:
    void SetServerTime(std::int64_t milliseconds);
    void ReadSeasonTime(const nlohmann::json& time);

    bool hasSeasonReward = false;
    int rewardSeasonId = 0;
    int rewardSeasonRank = 0;
    int rewardSeasonRankIndex = 0;
    int rewardRankResult = 0;
    bool hasSeasonInfo = false;
    std::string currentSeasonStatus;
    int currentSeasonId = 0;
    int score = 0;
    int winStreak = 0;
    int pvpBattleTurn = 0;
    bool hasJoinedCurrentSeason = false;
    std::function<void(bool)> callbackLoadComplete;
    std::function<void()> callbackCheckSeason;
    bool isClientOutDate = false;
    std::string opponentRank;
    std::string opponentName;
    std::int64_t ssTimeStart = 0, ssTimeEnd = 0;
    std::int64_t serverTime = -1;
    double serverTimeReceivedAt = 0;  ///< Real seconds of the run when `serverTime` came.
    HeroAttributeSet playerServerAttribute;
    std::vector<PlayerPVPInfo> leaderboard;
};

}  // namespace XLQ::Online
