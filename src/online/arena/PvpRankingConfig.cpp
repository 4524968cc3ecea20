/*
 * Turns a rank id into its name, badge and season rewards. All of it rests on dividing by
 * `SUB_RANK_COUNT`: the quotient is the tier and the remainder the step within it. Amounts are set
 * on a copy of `defaultPvpReward`, so the configured one stays as loaded.
 */
#include "online/arena/PvpRankingConfig.h"

#include <fmt/format.h>

#include "core/util/GameUtilities.h"
#include "engine/content/Fields.h"

namespace XLQ::Online {

void PvpRankingConfig::Describe(Engine::Fields& fields) {
    fields("defaultRankIcon", defaultRankIcon)("rankIconList", rankIconList)("defaultPvpReward", defaultPvpReward);
    fields("pvpBattleWinReward", pvpBattleWinReward)("pvpBattleLoseReward", pvpBattleLoseReward);
}

// Id 7 gives 7 / 5 = 1, Silver; id 25 gives tier 5, which has no name and reads "5". Id -1
// truncates to tier 0 and reads Bronze.
std::string PvpRankingConfig::GetRankName(int rankId) {
    switch (GetRankTierById(rankId)) {
        case static_cast<int>(RankTier::Bronze):
            return std::string(BRONZE);
        case static_cast<int>(RankTier::Silver):
            return std::string(SILVER);
        case static_cast<int>(RankTier::Gold):
            return std::string(GOLD);
        case static_cast<int>(RankTier::Platinum):
            return std::string(PLATINUM);
        case static_cast<int>(RankTier::Challenge):
            return std::string(CHALLENGE);
        default:
            return fmt::format("{}", GetRankTierById(rankId));
    }
}

std::string PvpRankingConfig::GetFullRankName(int rankId) {
    return fmt::format("{} {}", GetRankName(rankId), GameUtilities::GetRomanNumByInt(GetSubRankLevelInTier(rankId)));
}

Engine::Sprite PvpRankingConfig::GetRankIcon(int rankId) const {
    const int tier = GetRankTierById(rankId);
    // The default badge serves a tier past the end of the list or below 0. Id -1 is still tier 0
    // and takes the first badge.
    return tier < 0 || tier >= std::ssize(rankIconList) ? defaultRankIcon : rankIconList[tier];
}

Data::AssetStruct PvpRankingConfig::GetPvpNewRankingReward(int newRankId) const {
    auto reward = defaultPvpReward;
    // Id 7 pays (1 + 1) * (2 + 16) = 36 and id 24 pays 5 * 20 = 100.
    reward.SetValue((newRankId / SUB_RANK_COUNT + 1) * (newRankId % SUB_RANK_COUNT + 16));
    return reward;
}

Data::AssetStruct PvpRankingConfig::GetPvpLatSeasonRankingReward(int lastRankId, int lastRankInBoardLastSeason) const {
    const int place = lastRankInBoardLastSeason;
    // Places 1-5 count five times, 6-10 three times and 11-20 twice; any other place, 0 and below
    // included, counts once. Id 12 at place 8 pays (2 + 1) * 3 = 9.
    const int times = place >= 1 && place <= 5 ? 5 : place >= 6 && place <= 10 ? 3 : place >= 11 && place <= 20 ? 2 : 1;
    auto reward = defaultPvpReward;
    reward.SetValue((lastRankId / SUB_RANK_COUNT + 1) * times);
    return reward;
}

}  // namespace XLQ::Online
