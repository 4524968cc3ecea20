/*
 * Decides which calendar-limited rewards are open by comparing a stored stamp with a given moment
 * through TimeHelper::IsPassedDay. Videos, the login cycle and the free chest each have their own
 * stamp in the shared record, so taking one does not hold back another. The queries leave the
 * record as it is, and the methods that change it end with SaveData. A new day does not clear the
 * video count by itself: a caller asks IsPassedVideoRewardDay and then calls ResetVideoReward.
 */
#include "data/rewards/RewardDataManager.h"

#include "core/util/TimeHelper.h"
#include "data/rewards/DailyLoginRewardConfig.h"
#include "data/rewards/VideoRewardConfig.h"
#include "data/save/DataLinks.h"

namespace XLQ::Data {

using Engine::DateTime;

void RewardData::Serialize(Engine::Serial::Members& members) {
    members.AddedLater("dailyWatchVideoReward", dailyWatchVideoReward);
    members.AddedLater("lastTimeClaimVideoReward", lastTimeClaimVideoReward);
    members("NextFreeVideoRewardMoment", NextFreeVideoRewardMoment);
    members("lastTimeClaimDailyLoginReward", lastTimeClaimDailyLoginReward);
    members("lastDailyRewardDay", lastDailyRewardDay);
    members.AddedLater("lastTimeOpenFreeChest", lastTimeOpenFreeChest);
}

RewardDataManager::RewardDataManager() : RecordManager(REWARD_DATA_PATH, "RewardData Error: ") {}

bool RewardDataManager::IsAvailableVideoReward() const {
    return Engine::GetSystem<DataLinks>().isVideoRewardAvailable() &&
           record.dailyWatchVideoReward < VideoRewardConfig::MAX_VIDEO_WATCH_PER_DAY;
}

// Does not check the daily limit, so ask IsAvailableVideoReward first.
void RewardDataManager::WatchVideoReward(DateTime moment) {
    record.lastTimeClaimVideoReward = moment;
    record.dailyWatchVideoReward = Amounts::Add(record.dailyWatchVideoReward, 1);
    SaveData();
}

void RewardDataManager::ResetVideoReward() {
    record.dailyWatchVideoReward = 0;
    SaveData();
}

bool RewardDataManager::IsPassedVideoRewardDay(DateTime currentDateTime) const {
    return TimeHelper::IsPassedDay(record.lastTimeClaimVideoReward, currentDateTime);
}

int RewardDataManager::TheNexDailyRewardDay() const {
    const int last = record.lastDailyRewardDay;
    // A last day of 3 gives 4. Both 0, before the first claim, and MAX_DAY, at the end of the
    // cycle, give 1.
    return last >= 1 && last < DailyLoginRewardConfig::MAX_DAY ? last + 1 : 1;
}

bool RewardDataManager::IsPassedTheDailyRewardDay(DateTime currentDateTime) const {
    return TimeHelper::IsPassedDay(record.lastTimeClaimDailyLoginReward, currentDateTime);
}

bool RewardDataManager::IsDailyRewardAvailable(int day, DateTime moment) const {
    return IsPassedTheDailyRewardDay(moment) && day == TheNexDailyRewardDay();
}

void RewardDataManager::ClaimDailyReward(int day, DateTime moment) {
    if (IsDailyRewardAvailable(day, moment)) {
        // The stamp closes the rest of this calendar day, and the stored day moves the cycle on,
        // so the two must change together.
        record.lastTimeClaimDailyLoginReward = moment;
        record.lastDailyRewardDay = day;
    }
    SaveData();
}

bool RewardDataManager::IsAvailableFreeChest() const {
    // The day is tested first, so that an opened chest does not ask for a video, which may start a
    // load.
    return IsPassedFreeChestDay(TimeHelper::Now()) && Engine::GetSystem<DataLinks>().isVideoRewardAvailable();
}

bool RewardDataManager::IsPassedFreeChestDay(DateTime currentDateTime) const {
    return TimeHelper::IsPassedDay(record.lastTimeOpenFreeChest, currentDateTime);
}

void RewardDataManager::SetTimeOpenFreeChest(DateTime moment) {
    record.lastTimeOpenFreeChest = moment;
    SaveData();
}

}  // namespace XLQ::Data
