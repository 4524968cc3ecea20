#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/resources/AssetStruct.h"
#include "engine/render/Sprite.h"
#include "online/arena/SeasonStatus.h"

namespace Engine {
class Fields;
}

namespace XLQ::Online {

/// The arena's rank rules: how a rank id reads, its badge, the score of a battle and the rewards.
///
/// A rank id is tier * 5 + sub-rank - 1, from 0 (Bronze I) to 24 (Challenge V); -1 is no rank yet. Divisions
/// truncate toward zero, as the backend's do, so -1 falls in tier 0 with sub-rank 0.
class PvpRankingConfig {
public:
    static constexpr int SUB_RANK_COUNT = 5;
    static constexpr int BONUS_SCORE_SINGLE_WIN = 25;
    static constexpr int MINUS_SCORE_SINGLE_LOST = 10;
    static constexpr std::string_view BRONZE = "Bronze", SILVER = "Silver", GOLD = "Gold", PLATINUM = "Platinum",
                                      CHALLENGE = "Challenge";
    /// The places on a season's board that are ranked for its reward.
    static constexpr int BOARD_PLACES = 30;

    void Describe(Engine::Fields& fields);

    static int GetRankTierById(int rankId) { return rankId / SUB_RANK_COUNT; }
    static int GetSubRankLevelInTier(int rankId) { return rankId % SUB_RANK_COUNT + 1; }
    /// The tier's name, or its number for a tier outside the five.
    static std::string GetRankName(int rankId);
    /// "Silver III" for 7.
    static std::string GetFullRankName(int rankId);

    Engine::Sprite GetRankIcon(int rankId) const;

    /// The season reward of the rank reached: (tier + 1) * (sub-rank index + 16) of the reward currency.
    Data::AssetStruct GetPvpNewRankingReward(int newRankId) const;
    /// The season reward of the place on the board: (tier + 1) times 5, 3, 2 or 1 by place.
    Data::AssetStruct GetPvpLatSeasonRankingReward(int lastRankId, int lastRankInBoardLastSeason) const;

    static int GetBonusScoreFromWinStreak(int winStreak) { return winStreak + BONUS_SCORE_SINGLE_WIN; }
    static int GetMinusScore() { return -MINUS_SCORE_SINGLE_LOST; }
    const std::vector<Data::AssetStruct>& GetPvpBattleReward(bool isPlayerWin) const {
        return isPlayerWin ? pvpBattleWinReward : pvpBattleLoseReward;
    }

private:
    Engine::Sprite defaultRankIcon;
    std::vector<Engine::Sprite> rankIconList;  ///< One badge per tier, worst first.
    Data::AssetStruct defaultPvpReward;        ///< The season reward's currency; its amount is computed.
    std::vector<Data::AssetStruct> pvpBattleWinReward, pvpBattleLoseReward;
};

}  // namespace XLQ::Online
