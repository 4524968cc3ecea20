#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {
class UiText;
}

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Entry::Rewards {

/// One day of the login cycle: its name, its reward, and a cover once it has been claimed. Its button claims it.
class DayRewardSlotView final : public Engine::Component {
public:
    static constexpr std::string_view DAY_FORMAT = "Day {0}";

    void Describe(Engine::Fields& fields) override;

    /// Shows the reward of `day`, counted from 1.
    void ShowDayReward(int day);
    /// One of `DailyLoginRewardConfig::DAY_CLAIMED`, `DAY_AVAILABLE` or `DAY_PENDING`.
    void ShowDayRewardStatus(int status);
    void ClaimLoginReward();

    int SlotOfDay() const { return slotOfDay; }
    bool IsClaimed() const;

    Engine::Event<int> onClaimLoginReward;

private:
    Engine::Ref<Engine::UiText> textDay;
    Engine::Ref<UI::AssetSlotView> assetSlotView;
    Engine::Ref<Engine::SceneObject> claimedCover;
    int slotOfDay = 1;
};

}  // namespace XLQ::Entry::Rewards
