#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {
class Button;
class UiRect;
class UiText;
}  // namespace Engine

namespace XLQ::Entry::Rewards {

class DayRewardSlotView;

/// The pop-up of the seven-day login cycle. One day can be claimed each calendar day, always the next of the cycle:
/// a missed day does not move it on, and day 7 is followed by day 1. A frame marks the day that can be claimed.
class DailyLoginPanel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// What a day's slot does: claims that day, or tells the player that there is nothing to claim yet.
    void ClaimDailyLoginReward(int day);

    /// The panel's claim button: the day that is next in the cycle.
    void ClaimToday();

    void ShowDailyRewardData();
    void ShowLoginStatus();

    const std::vector<Engine::Ref<DayRewardSlotView>>& DaySlots() const { return dailyRewardSlotViews; }
    /// The day that the frame is on, or 0 when it is hidden.
    int HighlightedDay() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void SetHighlight(DayRewardSlotView& slot);

    Engine::Ref<Engine::UiRect> highlight;
    Engine::Vec2 offsetSize{26, 26};
    std::vector<Engine::Ref<DayRewardSlotView>> dailyRewardSlotViews;
    // Optional: a button that claims the day that is due, and says when there is none.
    Engine::Ref<Engine::Button> btnClaim;
    Engine::Ref<Engine::UiText> txtClaim;
};

}  // namespace XLQ::Entry::Rewards
