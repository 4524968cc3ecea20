#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace XLQ::Entry::Rewards {

class VideoRewardUnit;

/// The pop-up of the day's five rewarded videos, watched in order: the n-th video of the day pays the n-th group of
/// `VideoRewardConfig`. The count starts again when the panel is opened on a new day.
class VideoRewardPanel final : public Engine::Component {
public:
    static constexpr std::string_view WATCH = "WATCH";
    static constexpr std::string_view NOT_AVAILABLE = "Not available";
    static constexpr std::string_view WATCHED = "Watched";

    void Describe(Engine::Fields& fields) override;

    /// A unit's button: plays its video when it is the next of the day.
    void OnWatchVideoRewardIndex(int indexCount);
    void WatchVideoReward();

    int WatchedCounter() const { return watchedCounter; }
    const std::vector<Engine::Ref<VideoRewardUnit>>& Units() const { return videoRewardUnits; }

private:
    void OnCreated() override;
    void OnEnabled() override;

    void InitRewardView();
    void CheckForPassDay();
    void UpdateRewardStatus();
    void OnFinishVideo();
    void OnFailVideo();

    std::vector<Engine::Ref<VideoRewardUnit>> videoRewardUnits;
    int watchedCounter = 0;
};

}  // namespace XLQ::Entry::Rewards
