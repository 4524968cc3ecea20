#pragma once

#include <vector>

#include "data/resources/AssetStruct.h"
#include "engine/content/Fields.h"

namespace XLQ::Data {

/// What each of a day's rewarded videos pays.
class VideoRewardConfig {
public:
    static constexpr int MAX_VIDEO_WATCH_PER_DAY = 5;

    void Describe(Engine::Fields& fields) {
        fields("videoReward", videoReward);
        fields.Check(videoReward.size() == MAX_VIDEO_WATCH_PER_DAY, "videoReward", "needs a group for each video");
    }

    /// The reward of the day's n-th video, counted from 1; null when there is no such video.
    const GroupAssetStruct* GetVideoRewardByWatchCount(int watchCount) const {
        return watchCount >= 1 && watchCount <= std::ssize(videoReward) ? &videoReward[watchCount - 1] : nullptr;
    }

private:
    std::vector<GroupAssetStruct> videoReward;
};

}  // namespace XLQ::Data
