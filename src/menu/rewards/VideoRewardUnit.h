#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {
class Button;
class UiText;
}  // namespace Engine

namespace XLQ::Data {
class GroupAssetStruct;
}

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Entry::Rewards {

/// One of the day's videos: what it pays, and the button that plays it. The reward slots are borrowed from the pool
/// that outlasts scenes, under the unit's first child, and given back when the unit is hidden.
class VideoRewardUnit final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Replaces the slots with one for each asset of `group`.
    void ShowRewards(const Data::GroupAssetStruct& group);
    void EnableTicks(bool isEnable);
    /// Whether the button plays the video, and what it says.
    void SetWatchable(bool isWatchable, const std::string& label);
    void OnClickWatchVideo();

    int indexCount = 0;  ///< 1 to 5.
    Engine::Event<int> onClickWatchVideo;

    const std::vector<Engine::Ref<UI::AssetSlotView>>& RewardSlots() const { return listRewardSlotViews; }
    Engine::Button& WatchButton() const { return *watchButton; }

private:
    void OnDisabled() override;
    void GiveSlotsBack();

    Engine::Ref<Engine::Button> watchButton;
    Engine::Ref<Engine::UiText> watchLabel;
    std::vector<Engine::Ref<UI::AssetSlotView>> listRewardSlotViews;
};

}  // namespace XLQ::Entry::Rewards
