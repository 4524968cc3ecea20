#pragma once

#include "data/save/RecordManager.h"

namespace XLQ::Data {

struct RewardData final : DataObject {
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.RewardData";
    std::string_view SerialName() const override { return SERIAL_NAME; }

    void Serialize(Engine::Serial::Members& members) override;

    int dailyWatchVideoReward = 0;
    Engine::DateTime lastTimeClaimVideoReward;
    Engine::DateTime NextFreeVideoRewardMoment;  ///< Only carried by the file.
    Engine::DateTime lastTimeClaimDailyLoginReward;
    int lastDailyRewardDay = 0;  ///< 1 to 7, or 0 before the first claim.
    Engine::DateTime lastTimeOpenFreeChest;
};

/// The rewards that the calendar day limits: videos, the login cycle and the free chest.
/// It keeps the counts and stamps, and saves each change; the screens grant the goods.
class RewardDataManager final : public RecordManager<RewardData> {
public:
    static constexpr std::string_view REWARD_DATA_PATH = "RewardData.binary";

    RewardDataManager();

    /// Whether a video is ready and today's are not used up.
    bool IsAvailableVideoReward() const;
    /// Videos rewarded since the last reset, which the video screen makes on a new day.
    int DailyWatchVideoReward() const { return record.dailyWatchVideoReward; }
    void WatchVideoReward(Engine::DateTime moment);
    void ResetVideoReward();
    bool IsPassedVideoRewardDay(Engine::DateTime currentDateTime) const;

    /// The day of the login cycle that is claimed next. Missed days do not break the cycle.
    int TheNexDailyRewardDay() const;
    int LastDailyRewardDay() const { return record.lastDailyRewardDay; }
    bool IsPassedTheDailyRewardDay(Engine::DateTime currentDateTime) const;
    bool IsDailyRewardAvailable(int day, Engine::DateTime moment) const;
    /// Changes nothing unless that day's reward is available.
    void ClaimDailyReward(int day, Engine::DateTime moment);

    /// Whether today's chest is unopened and a video is ready.
    bool IsAvailableFreeChest() const;
    bool IsPassedFreeChestDay(Engine::DateTime currentDateTime) const;
    void SetTimeOpenFreeChest(Engine::DateTime moment);
};

}  // namespace XLQ::Data
