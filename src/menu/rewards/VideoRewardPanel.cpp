/*
 * Runs the day's rewarded videos in order. Enabling the panel fills the units with their rewards,
 * loads the day's count into watchedCounter and then marks each unit as watched, next or not
 * available. A unit's click passes the order check, then the availability checks, and starts an ad
 * whose callbacks end in OnFinishVideo or OnFailVideo. watchedCounter is a copy of the manager's
 * count, and the unit that may be played is the one numbered watchedCounter + 1.
 */
#include "menu/rewards/VideoRewardPanel.h"

#include "core/config/ConfigAssetRegistry.h"
#include "core/covers/ScreenCover.h"
#include "core/events/EventDispatcher.h"
#include "core/events/NotifyEvents.h"
#include "core/util/TimeHelper.h"
#include "data/DataManager.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/rewards/RewardDataManager.h"
#include "data/rewards/VideoRewardConfig.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "menu/rewards/VideoRewardUnit.h"
#include "online/AdsManager.h"
#include "online/GameAnalytics.h"

using XLQ::Data::VideoRewardConfig;

namespace XLQ::Entry::Rewards {

namespace {

Data::RewardDataManager& Timed() {
    return Data::DataManager::Instance().RewardDataManager();
}

}  // namespace

void VideoRewardPanel::Describe(Engine::Fields& fields) {
    fields.Required("videoRewardUnits", videoRewardUnits);
}

void VideoRewardPanel::OnCreated() {
    // On a mismatch the units are left without a number or a listener, so their clicks do not
    // reach this panel.
    if (std::ssize(videoRewardUnits) != VideoRewardConfig::MAX_VIDEO_WATCH_PER_DAY) {
        Engine::Log::Error("UI doesn't fit config");
        return;
    }
    for (int i = 0; i < std::ssize(videoRewardUnits); ++i) {
        videoRewardUnits[i]->indexCount = i + 1;
        videoRewardUnits[i]->onClickWatchVideo.Add(this, [this](int index) { OnWatchVideoRewardIndex(index); });
    }
}

void VideoRewardPanel::OnEnabled() {
    // The order matters: ticks are set on the reward slots that InitRewardView creates, and
    // UpdateRewardStatus needs the count that CheckForPassDay loads.
    InitRewardView();
    CheckForPassDay();
    UpdateRewardStatus();
}

void VideoRewardPanel::InitRewardView() {
    const auto& config = *ConfigAssetRegistry::VideoRewardConfig();
    for (int i = 0; i < std::ssize(videoRewardUnits); ++i)
        if (const auto group = config.GetVideoRewardByWatchCount(i + 1)) videoRewardUnits[i]->ShowRewards(*group);
}

void VideoRewardPanel::CheckForPassDay() {
    auto& timed = Timed();
    // The reset comes before the count is read; otherwise yesterday's count would mark today's
    // units as watched.
    if (timed.IsPassedVideoRewardDay(TimeHelper::Now())) timed.ResetVideoReward();
    watchedCounter = timed.DailyWatchVideoReward();
}

void VideoRewardPanel::UpdateRewardStatus() {
    for (int i = 0; i < std::ssize(videoRewardUnits); ++i) {
        const int index = i + 1;
        auto& unit = *videoRewardUnits[i];
        unit.EnableTicks(watchedCounter >= index);
        // With watchedCounter = 2, units 1 and 2 are ticked, unit 3 can be watched and units 4 and
        // 5 are not available.
        const bool next = index == watchedCounter + 1;
        unit.SetWatchable(next, std::string(next ? WATCH : watchedCounter >= index ? WATCHED : NOT_AVAILABLE));
    }
}

void VideoRewardPanel::OnWatchVideoRewardIndex(int indexCount) {
    // This toast answers a click out of turn as well as one after the last video of the day.
    if (watchedCounter >= VideoRewardConfig::MAX_VIDEO_WATCH_PER_DAY || indexCount != watchedCounter + 1)
        return ScreenCover::ShowToast("Please come back tomorrow for more reward!");
    WatchVideoReward();
}

void VideoRewardPanel::WatchVideoReward() {
    if (!Timed().IsAvailableVideoReward())
        return ScreenCover::ShowToast("Video Reward is not available at the moment!");
    if (!AdsManager::IsVideoRewardAvailable(AdsManager::VIDEO_REWARD_ADS))
        return ScreenCover::ShowToast("Fail to load video!");
    // The ad may outlast the panel, so each callback holds a Ref and does nothing once the panel
    // is gone.
    AdsManager::ShowVideoRewardedAds(
        AdsManager::VIDEO_REWARD_ADS,
        [self = Engine::Ref<VideoRewardPanel>(this)] {
            if (self) self->OnFinishVideo();
        },
        [self = Engine::Ref<VideoRewardPanel>(this)] {
            if (self) self->OnFailVideo();
        },
        [self = Engine::Ref<VideoRewardPanel>(this)] {
            if (self) self->OnFailVideo();
        });
}

void VideoRewardPanel::OnFailVideo() {
    ScreenCover::ShowToast("Failed to show video");
}

void VideoRewardPanel::OnFinishVideo() {
    auto& timed = Timed();
    timed.WatchVideoReward(TimeHelper::Now());
    Owner().SetActive(false);
    // watchedCounter still holds the count from before this video, so + 1 selects the group just
    // earned: after two earlier videos it is group 3. Refreshing the counter before this line
    // would pay the wrong group.
    const auto group = ConfigAssetRegistry::VideoRewardConfig()->GetVideoRewardByWatchCount(watchedCounter + 1);
    if (group) ScreenCover::ShowClaimRewardsPanel(*group, false);
    GameEvent::EventDispatcher::Instance().Dispatch(Notification::NotifyEvent(Notification::NotifyType::VideoReward));
    auto& resources = Data::DataManager::Instance().PlayerResourceManager();
    if (group)
        for (const auto& asset : group->AssetStructs()) resources.GainAsset(asset, false, true);
    // One save after the loop covers all the assets of the group.
    resources.SaveData();
    // The event gets the count before this video, 0 for the first of the day, since the counter is
    // refreshed only on the next line.
    GameAnalytics::LogVideoRewardEvent(watchedCounter);
    watchedCounter = timed.DailyWatchVideoReward();
}

}  // namespace XLQ::Entry::Rewards
