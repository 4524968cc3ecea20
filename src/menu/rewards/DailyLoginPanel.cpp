/*
 * Shows the login cycle's slots and pays out the day that is due. Both ways to claim, a slot's
 * event and the panel's own button, end in ClaimDailyLoginReward, which asks RewardDataManager
 * whether the day may be paid, records the claim and then hands out the asset. The panel keeps no
 * claim state of its own: ShowLoginStatus reads it from the manager on enabling and again after a
 * claim. Days count from 1 and the slot list from 0, so day 1 is entry 0.
 */
#include "menu/rewards/DailyLoginPanel.h"

#include <fmt/format.h>

#include "core/config/ConfigAssetRegistry.h"
#include "core/covers/ScreenCover.h"
#include "core/events/EventDispatcher.h"
#include "core/events/NotifyEvents.h"
#include "core/util/TimeHelper.h"
#include "data/DataManager.h"
#include "data/quests/QuestId.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/rewards/DailyLoginRewardConfig.h"
#include "data/rewards/RewardDataManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "menu/rewards/DayRewardSlotView.h"
#include "online/GameAnalytics.h"

using XLQ::Data::DailyLoginRewardConfig;

namespace XLQ::Entry::Rewards {

namespace {

Data::RewardDataManager& Timed() {
    return Data::DataManager::Instance().RewardDataManager();
}

}  // namespace

void DailyLoginPanel::Describe(Engine::Fields& fields) {
    fields.Required("highlight", highlight)("offsetSize", offsetSize)
        .Required("dailyRewardSlotViews", dailyRewardSlotViews);
    fields("btnClaim", btnClaim)("txtClaim", txtClaim);
    fields.Action("ClaimToday", this, &DailyLoginPanel::ClaimToday);
    // The loops below index the list up to MAX_DAY - 1 without testing its size, so they rely on
    // this count.
    fields.Check(dailyRewardSlotViews.size() == DailyLoginRewardConfig::MAX_DAY, "dailyRewardSlotViews",
                 "needs a slot for each day of the cycle");
}

void DailyLoginPanel::OnCreated() {
    // Listening from here rather than from OnEnabled keeps one listener per slot, however often
    // the panel is shown.
    for (const auto& slot : dailyRewardSlotViews)
        slot->onClaimLoginReward.Add(this, [this](int day) { ClaimDailyLoginReward(day); });
}

void DailyLoginPanel::OnEnabled() {
    // This gives each slot its day number, which the slot sends back when it is pressed.
    ShowDailyRewardData();
    ShowLoginStatus();
    GameAnalytics::LogEvent("Test Log Event");
}

void DailyLoginPanel::ShowDailyRewardData() {
    for (int day = 1; day <= DailyLoginRewardConfig::MAX_DAY; ++day) dailyRewardSlotViews[day - 1]->ShowDayReward(day);
}

void DailyLoginPanel::ShowLoginStatus() {
    auto& timed = Timed();
    const bool due = timed.IsPassedTheDailyRewardDay(TimeHelper::Now());
    if (btnClaim) btnClaim->SetInteractable(due);
    if (txtClaim)
        txtClaim->SetText(due ? fmt::format("Claim day {}", timed.TheNexDailyRewardDay()) : "Come back tomorrow");
    if (due) {
        // With next = 4, days 1 to 3 are covered, day 4 gets the frame and days 5 to 7 stay open.
        // With next = 1, a new cycle, no day is covered.
        const int next = timed.TheNexDailyRewardDay();
        for (int day = 1; day <= DailyLoginRewardConfig::MAX_DAY; ++day) {
            auto& slot = *dailyRewardSlotViews[day - 1];
            if (day < next) {
                slot.ShowDayRewardStatus(DailyLoginRewardConfig::DAY_CLAIMED);
            } else if (day == next) {
                slot.ShowDayRewardStatus(DailyLoginRewardConfig::DAY_AVAILABLE);
                SetHighlight(slot);
            } else {
                slot.ShowDayRewardStatus(DailyLoginRewardConfig::DAY_PENDING);
            }
        }
        return;
    }
    // Nothing is due, so the frame is hidden and the covers follow the last claimed day: if that
    // is 3, days 1 to 3 are covered.
    highlight->Owner().SetActive(false);
    for (int day = 1; day <= DailyLoginRewardConfig::MAX_DAY; ++day)
        dailyRewardSlotViews[day - 1]->ShowDayRewardStatus(day <= timed.LastDailyRewardDay()
                                                               ? DailyLoginRewardConfig::DAY_CLAIMED
                                                               : DailyLoginRewardConfig::DAY_PENDING);
}

void DailyLoginPanel::SetHighlight(DayRewardSlotView& slot) {
    auto& frame = highlight->Owner();
    frame.SetActive(true);
    // HighlightedDay finds the day through this parent, so the frame has to sit directly under the
    // slot.
    frame.SetParent(slot.Owner());
    // Drawn under the slot's own pictures, as a glow around it.
    frame.SetSiblingIndex(0);
    highlight->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    highlight->SetAnchoredPosition({0, 0});
    const auto slotRect = slot.GetComponent<Engine::UiRect>();
    // A slot of 200 by 200 with the default offset gets a frame of 226 by 226. Without a UiRect
    // the frame is only as large as the offset.
    highlight->SetOwnSize((slotRect ? slotRect->Size() : Engine::Vec2{0}) + offsetSize);
}

int DailyLoginPanel::HighlightedDay() const {
    if (!highlight->Owner().IsActiveSelf()) return 0;
    const auto slot = highlight->Owner().Parent()->GetComponent<DayRewardSlotView>();
    return slot ? slot->SlotOfDay() : 0;
}

void DailyLoginPanel::ClaimToday() {
    ClaimDailyLoginReward(Timed().TheNexDailyRewardDay());
}

void DailyLoginPanel::ClaimDailyLoginReward(int day) {
    auto& timed = Timed();
    const auto now = TimeHelper::Now();
    // The same `now` serves the check and the record, so midnight cannot fall between them.
    if (!timed.IsDailyRewardAvailable(day, now))
        return ScreenCover::ShowToast("There is no daily reward at the moment");

    // The claim is recorded before the redraw, because ShowLoginStatus reads the manager and would
    // otherwise still offer this day.
    timed.ClaimDailyReward(day, now);
    ShowLoginStatus();
    const auto reward = ConfigAssetRegistry::DailyLoginRewardConfig()->GetLoginReward(day);
    auto& records = Data::DataManager::Instance();
    records.PlayerResourceManager().GainAsset(reward, true, true);
    ScreenCover::ShowClaimRewardsPanel({reward}, false);
    Owner().SetActive(false);
    GameEvent::EventDispatcher::Instance().Dispatch(Notification::NotifyEvent(Notification::NotifyType::DailyReward));
    // The login counts for the daily quest that bears the video's name.
    records.GainQuestProcess(Data::Quest::QuestId::ClaimVideoReward, 1);
}

}  // namespace XLQ::Entry::Rewards
