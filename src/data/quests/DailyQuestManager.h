#pragma once

#include "data/quests/DailyQuestData.h"
#include "data/save/RecordManager.h"

namespace XLQ::Data::Quest {

/// Progress of the daily quests and the weekly challenge. Days start at local midnight and weeks on Sunday, but
/// nothing is reset before a check-in (DataManager::CheckIn). Every change saves.
class DailyQuestManager final : public RecordManager<DailyQuestData> {
public:
    static constexpr std::string_view DAILY_QUEST_DATA_PATH = "DailyQuestData.binary";

    DailyQuestManager();

    /// Whether a new week has begun since the last check-in.
    bool IsPassWeekyCheckIn() const;
    bool IsPassDailyCheckIn(Engine::DateTime current) const;
    /// Clears the weekly challenge and the daily quests, and checks in.
    void ResetWeeklyChallenge(Engine::DateTime now);
    /// Clears the daily quests and checks in.
    void ResetDailyQuest(Engine::DateTime now);
    void CheckIn(Engine::DateTime now);

    void GainQuestProcess(QuestId questId, int gainProcess);
    void GainWeekProgress(int gainProcess);
    /// Records that `targetIndex` steps have been claimed; it never lowers that number.
    void AchieveQuestTarget(QuestId questId, int targetIndex);

    /// The quest's entry, added when absent. It is valid until the next reset.
    QuestItemData& GetQuestItemData(QuestId questId) { return record.questData[questId]; }
    int GetQuestProcess(QuestId questId) { return GetQuestItemData(questId).Process(); }
    QuestItemData& GetWeeklyProcess() { return record.weeklyChallenge; }

    /// Whether a step of any daily quest can be claimed.
    bool IsAvailableToAcquire();
};

}  // namespace XLQ::Data::Quest
