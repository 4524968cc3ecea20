#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/quests/QuestId.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "engine/serial/DateTime.h"

namespace Engine {
class Button;
class UiImage;
class UiRect;
class UiText;
}  // namespace Engine

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Entry::Quest {

class QuestSlotView;

/// The pop-up of the day's quests and the week's challenge. Each quest is a row with its progress and a claim
/// button; the quest that counts the other claims has its own place above the list. The week is a bar of the daily
/// steps claimed, with a reward for every `NumberOfQuestPerWeekLevel` of them. Two countdowns show the resets.
///
/// Every showing checks in first, so that a day or a week that passed while the menu was closed resets the quests
/// before they are seen. The list's layout sizes itself to its rows.
class DailyQuestPanel final : public Engine::Component {
public:
    static constexpr std::string_view DAILY_TIMER_FORMAT =
        "<color=#FFC300FF>{0}s</color> until the Daily Challenge refresh";
    static constexpr std::string_view WEEK_TIMER_FORMAT =
        "<color=#FFC300FF>{0} days {1}:{2}:{3}s</color> until the Weekly Challenge refresh";
    static constexpr std::string_view WEEKLY_PROCESS_FORMAT = "({0}/{1})";

    void Describe(Engine::Fields& fields) override;

    /// A claim of a row's next step.
    void OnClaimQuestReward(QuestSlotView& slot);
    /// Claims the next weekly reward, when enough daily steps have been claimed for it.
    void ClaimWeekReward();

    void UpdateQuestStatus();
    void UpdateWeekStatus();

    /// The row of a quest; null for a quest that the panel does not list.
    QuestSlotView* Row(Data::Quest::QuestId id) const;
    /// How many weekly rewards can be claimed now.
    int ClaimableWeekLevels() const;

    /// "05:12:33": hours, minutes and seconds, two digits each.
    static std::string FormatSpan(long long seconds);
    static std::string DailyCountdownText(long long seconds);
    static std::string WeekCountdownText(long long seconds);

private:
    void OnCreated() override;
    void OnEnabled() override;

    void ShowQuestList();
    /// Check-in and the rows and the week shown again.
    void Refresh();
    /// Check-in, refresh, and both countdowns started again.
    void Open();
    void CheckInDailyQuest();
    /// Steps both countdowns once a second while the panel shows: at midnight it checks in again, and when the week
    /// ends it resets the weekly challenge.
    Engine::Routine Countdowns();

    Engine::Template questSlotViewTemplate;
    Engine::Ref<Engine::SceneObject> specialQuestAnchor, scrollQuestContent;
    std::map<Data::Quest::QuestId, Engine::Ref<QuestSlotView>> questSlotDictionary;
    std::vector<Engine::Ref<UI::AssetSlotView>> weeklyAssetSlotViews;
    Engine::Ref<Engine::UiImage> imgWeekProgress;
    Engine::Ref<Engine::UiText> txtWeekProgress, txtDailyQuestCountdown, txtWeekCountdown;
    Engine::Ref<Engine::Button> btnClaimWeek;
    Engine::RoutineHandle timerRoutine;
};

}  // namespace XLQ::Entry::Quest
