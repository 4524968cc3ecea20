/*
 * Builds the quest rows once, then redraws them from the quest manager's records, which hold all
 * the progress; the rows keep none of their own. A row's claim comes back through its event, is
 * checked against the record, advances it and pays the reward. Claims of ordinary quests also feed
 * the quest that counts them and the weekly total, from which the weekly rewards are worked out.
 * Each enabling checks in, redraws and restarts the one routine that runs both countdowns and
 * carries out the resets when they end.
 */
#include "menu/quest/DailyQuestPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "core/config/ConfigAssetRegistry.h"
#include "core/covers/ScreenCover.h"
#include "core/util/TimeHelper.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/quests/DailyQuestConfig.h"
#include "data/quests/DailyQuestManager.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/content/EnumNames.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "menu/quest/QuestSlotView.h"
#include "online/GameAnalytics.h"

using XLQ::Data::Quest::QuestId;

namespace XLQ::Entry::Quest {

namespace {

Data::DataManager& Records() {
    return Data::DataManager::Instance();
}
Data::Quest::DailyQuestManager& Quests() {
    return Records().DailyQuestManager();
}
const Data::Quest::DailyQuestConfig& Config() {
    return *ConfigAssetRegistry::DailyQuestConfig();
}

/// The weekly bar is drawn for this many claimed steps.
constexpr float WEEK_BAR_STEPS = 36;

long long SecondsUntil(Engine::DateTime moment) {
    // A part of a second still to go counts as a second, so that 0 means the moment has come.
    return std::chrono::ceil<std::chrono::seconds>(moment - TimeHelper::Now()).count();
}

}  // namespace

void DailyQuestPanel::Describe(Engine::Fields& fields) {
    fields.Required("questSlotViewTemplate", questSlotViewTemplate)
        .Required("specialQuestAnchor", specialQuestAnchor)
        .Required("scrollQuestContent", scrollQuestContent)
        .Required("weeklyAssetSlotViews", weeklyAssetSlotViews)
        .Required("imgWeekProgress", imgWeekProgress)
        .Required("txtWeekProgress", txtWeekProgress)
        .Required("txtDailyQuestCountdown", txtDailyQuestCountdown)
        .Required("txtWeekCountdown", txtWeekCountdown)
        .Required("btnClaimWeek", btnClaimWeek);
    fields.Action("ClaimWeekReward", this, &DailyQuestPanel::ClaimWeekReward);
}

void DailyQuestPanel::OnCreated() {
    ShowQuestList();
}

void DailyQuestPanel::OnEnabled() {
    Open();
}

// Runs once, from creation. Later updates only look rows up in the dictionary, so a quest that
// gets no row here is skipped by them.
void DailyQuestPanel::ShowQuestList() {
    for (const auto& config : Config().DailyQuests()) {
        const bool special = config.QuestId() == QuestId::FinishDailyChallenge;
        const auto row = questSlotViewTemplate.Instantiate(special ? specialQuestAnchor : scrollQuestContent);
        const auto slot = row->GetComponent<QuestSlotView>();
        if (!slot) throw std::logic_error("A quest row needs a QuestSlotView");
        row->SetName(std::string(Engine::NameOf(config.QuestId())));
        slot->ShowQuestInfo(config, Quests().GetQuestItemData(config.QuestId()).AchievedLevel());
        questSlotDictionary[config.QuestId()] = slot;
        slot->onClaimQuestReward.Add(this, [this](QuestSlotView& claimed) { OnClaimQuestReward(claimed); });
    }
    const auto& weekly = Config().WeeklyQuest().Targets();
    for (std::size_t i = 0; i < weeklyAssetSlotViews.size(); ++i) {
        // Spare slots are hidden: with 6 slots and 4 weekly targets, slots 4 and 5 go dark. The
        // same test keeps the index into the targets in range.
        const bool used = i < weekly.size();
        weeklyAssetSlotViews[i]->Owner().SetActive(used);
        if (used) weeklyAssetSlotViews[i]->ShowAssetIcon(weekly[i].Reward(), false);
    }
}

void DailyQuestPanel::Refresh() {
    CheckInDailyQuest();
    UpdateQuestStatus();
    UpdateWeekStatus();
}

void DailyQuestPanel::Open() {
    Refresh();
    // The panel can be enabled many times, and without this stop each showing could leave another
    // countdown running beside the new one.
    timerRoutine.Stop();
    timerRoutine = StartRoutine(Countdowns());
}

// Exactly one of the three branches runs, and the week is tested first, so a passed week takes the
// weekly reset rather than the daily one.
void DailyQuestPanel::CheckInDailyQuest() {
    const auto now = TimeHelper::Now();
    auto& quests = Quests();
    if (quests.IsPassWeekyCheckIn())
        quests.ResetWeeklyChallenge(now);
    else if (quests.IsPassDailyCheckIn(now))
        quests.ResetDailyQuest(now);
    else
        quests.CheckIn(now);
}

void DailyQuestPanel::UpdateQuestStatus() {
    for (const auto& config : Config().DailyQuests()) {
        const auto found = questSlotDictionary.find(config.QuestId());
        if (found == questSlotDictionary.end() || !found->second) continue;
        auto& row = *found->second;
        const auto& record = Quests().GetQuestItemData(config.QuestId());
        const int level = record.AchievedLevel();
        // The icon follows the step that is claimed next, or the last one once all are claimed.
        row.ShowReward(config, level);
        // Once all steps are claimed, the level equals the number of targets, one past the last
        // index. The target lookup is still called with it, so it has to accept that value.
        row.UpdateProcessContent(config.QuestContent(), record.Process(), config.GetQuestTargetByIndex(level).Target(),
                                 level >= std::ssize(config.Targets()));
    }
}

void DailyQuestPanel::OnClaimQuestReward(QuestSlotView& slot) {
    const QuestId id = slot.QuestId();
    const auto& config = Config().GetQuestConfig(id);
    auto& quests = Quests();
    const auto& record = quests.GetQuestItemData(id);
    // Copied before the record is advanced, so that the level and the step below keep meaning the
    // step being claimed.
    const int level = record.AchievedLevel();
    const auto& step = config.GetQuestTargetByIndex(level);
    // Only a step whose progress is reached may be claimed: the button is hidden otherwise, but an action can still
    // come from elsewhere.
    if (level >= std::ssize(config.Targets()) || record.Process() < step.Target()) return UpdateQuestStatus();

    // The step is marked as claimed before anything is paid. A second click then meets the next
    // level, and passes the check above only if that step is reached too.
    quests.AchieveQuestTarget(id, level + 1);
    if (id == QuestId::FinishDailyChallenge) {
        GameAnalytics::LogEvent(GameAnalytics::FINISH_ALL_DAILY_QUEST);
        Records().UpdateDotNotifyStatus();
    } else {
        // An ordinary claim counts one towards the challenge and one towards the week. The
        // challenge's own claim takes the other branch, so it adds to neither and cannot feed
        // itself.
        Records().GainQuestProcess(QuestId::FinishDailyChallenge, 1);
        quests.GainWeekProgress(1);
    }
    const auto reward = step.Reward();
    Records().PlayerResourceManager().GainAsset(reward, true, true);
    ScreenCover::ShowClaimRewardsPanel({reward}, false);
    UpdateQuestStatus();
    UpdateWeekStatus();
}

// Counts from the first level and includes those already claimed, so callers compare it with the
// achieved level. With 6 steps per level, 13 steps give 2 levels. The lower bound of 1 prevents a
// division by zero, and the upper bound keeps the level within the configured rewards.
int DailyQuestPanel::ClaimableWeekLevels() const {
    const int perLevel = std::max(Config().NumberOfQuestPerWeekLevel(), 1);
    return std::min(Quests().GetWeeklyProcess().Process() / perLevel,
                    static_cast<int>(std::ssize(Config().WeeklyQuest().Targets())));
}

void DailyQuestPanel::UpdateWeekStatus() {
    const auto& week = Quests().GetWeeklyProcess();
    const auto& targets = Config().WeeklyQuest().Targets();
    imgWeekProgress->SetFillAmount(std::min(static_cast<float>(week.Process()) / WEEK_BAR_STEPS, 1.0f));
    txtWeekProgress->SetText(fmt::format(fmt::runtime(WEEKLY_PROCESS_FORMAT), week.Process(),
                                         targets.empty() ? 0 : targets.back().Target()));
    const int claimable = ClaimableWeekLevels();
    for (int i = 0; i < std::ssize(weeklyAssetSlotViews); ++i) {
        auto& slot = *weeklyAssetSlotViews[i];
        slot.EnableTick(i < week.AchievedLevel());
        // With 1 level achieved and 3 claimable, slot 0 is ticked, slots 1 and 2 are highlighted,
        // and the rest stay plain.
        slot.EnableHighlight(i >= week.AchievedLevel() && i < claimable);
    }
    btnClaimWeek->SetInteractable(week.AchievedLevel() < claimable);
}

void DailyQuestPanel::ClaimWeekReward() {
    auto& week = Quests().GetWeeklyProcess();
    // Besides refusing an early claim, this keeps the index below in range, since the claimable
    // count never exceeds the number of targets. Each call claims one level; several waiting
    // rewards take several clicks.
    if (week.AchievedLevel() >= ClaimableWeekLevels()) return;
    const auto reward = Config().WeeklyQuest().Targets()[week.AchievedLevel()].Reward();
    Records().PlayerResourceManager().GainAsset(reward, true, true);
    ScreenCover::ShowClaimRewardsPanel({reward}, false);
    week.AchieveLevel(week.AchievedLevel() + 1);
    // The level was changed directly on the record, so the manager is told to save it here.
    Quests().SaveData();
    UpdateWeekStatus();
}

QuestSlotView* DailyQuestPanel::Row(QuestId id) const {
    const auto found = questSlotDictionary.find(id);
    return found == questSlotDictionary.end() ? nullptr : found->second.Get();
}

// Hours are not wrapped at 24, so 90000 seconds read 25:00:00. A negative span, from a moment
// already past, reads as zero.
std::string DailyQuestPanel::FormatSpan(long long seconds) {
    seconds = std::max(seconds, 0LL);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string DailyQuestPanel::DailyCountdownText(long long seconds) {
    return fmt::format(fmt::runtime(DAILY_TIMER_FORMAT), FormatSpan(seconds));
}

// Whole days are split off first and the rest is shown as a clock: 200000 seconds are 2 days and
// 27200 seconds, shown as 2 days 07:33:20.
std::string DailyQuestPanel::WeekCountdownText(long long seconds) {
    seconds = std::max(seconds, 0LL);
    const long long day = 24 * 3600;
    const auto rest = seconds % day;
    return fmt::format(fmt::runtime(WEEK_TIMER_FORMAT), seconds / day, fmt::format("{:02}", rest / 3600),
                       fmt::format("{:02}", rest / 60 % 60), fmt::format("{:02}", rest % 60));
}

Engine::Routine DailyQuestPanel::Countdowns() {
    // Both moments are held fixed until they pass. Worked out anew on each step, they would jump
    // to the next day or week at the boundary, and the count would never reach zero.
    auto midnight = TimeHelper::StartDayOfMoment(TimeHelper::Now() + TimeHelper::ONE_DAY);
    auto weekStart = TimeHelper::StartOfNextWeek(TimeHelper::Now());
    for (;;) {
        // Counted from the clock, so that the counts stay true when the device's clock is moved on.
        const auto toWeek = SecondsUntil(weekStart);
        txtWeekCountdown->SetText(WeekCountdownText(toWeek));
        // The week is handled before the day, so when both end in the same pass the redraw in the
        // daily branch already sees the reset week.
        if (toWeek <= 0) {
            Quests().ResetWeeklyChallenge(TimeHelper::Now());
            weekStart = TimeHelper::StartOfNextWeek(TimeHelper::Now());
        }
        const auto toDay = SecondsUntil(midnight);
        if (toDay <= 0) {
            // A new day: the quests checked in and shown afresh.
            Refresh();
            midnight = TimeHelper::StartDayOfMoment(TimeHelper::Now() + TimeHelper::ONE_DAY);
            // Goes round again without waiting, so that the new day's count replaces the old text
            // at once.
            continue;
        }
        txtDailyQuestCountdown->SetText(DailyCountdownText(toDay));
        co_await Engine::RealSeconds(1);
    }
}

}  // namespace XLQ::Entry::Quest
