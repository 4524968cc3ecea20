/*
 * Tracks quest progress and claimed steps in one saved record, and compares its check-in stamp
 * with the clock to tell whether a day or week has passed. The two tests only report; the caller
 * then picks the matching reset, and both resets end in `CheckIn`, which moves the stamp and
 * saves.
 */
#include "data/quests/DailyQuestManager.h"

#include <algorithm>

#include "core/config/ConfigAssetRegistry.h"
#include "data/quests/DailyQuestConfig.h"

namespace XLQ::Data::Quest {

using Engine::DateTime;

DailyQuestManager::DailyQuestManager() : RecordManager(DAILY_QUEST_DATA_PATH, "DailyQuestData Error: ") {}

bool DailyQuestManager::IsPassWeekyCheckIn() const {
    // Exact to the tick: a check-in on Sunday that missed the reset would move the stamp past it for good.
    return TimeHelper::Now() >= TimeHelper::StartOfNextWeek(record.lastTimeCheckIn);
}

bool DailyQuestManager::IsPassDailyCheckIn(DateTime current) const {
    return TimeHelper::IsPassedDay(record.lastTimeCheckIn, current);
}

void DailyQuestManager::ResetWeeklyChallenge(DateTime now) {
    record.weeklyChallenge = {};
    // Saves through `CheckIn`, so the challenge must be cleared before this call to be part of
    // that save.
    ResetDailyQuest(now);
}

void DailyQuestManager::ResetDailyQuest(DateTime now) {
    record.questData.clear();
    CheckIn(now);
}

void DailyQuestManager::CheckIn(DateTime now) {
    record.lastTimeCheckIn = now;
    SaveData();
}

void DailyQuestManager::GainQuestProcess(QuestId questId, int gainProcess) {
    QuestItemData& quest = GetQuestItemData(questId);
    quest.process = Amounts::Add(quest.process, gainProcess);
    SaveData();
}

void DailyQuestManager::GainWeekProgress(int gainProcess) {
    record.weeklyChallenge.process = Amounts::Add(record.weeklyChallenge.process, gainProcess);
    SaveData();
}

void DailyQuestManager::AchieveQuestTarget(QuestId questId, int targetIndex) {
    QuestItemData& quest = GetQuestItemData(questId);
    // With 2 steps claimed, 1 leaves the number at 2 and 3 raises it to 3.
    quest.AchieveLevel(std::max(quest.AchievedLevel(), targetIndex));
    SaveData();
}

bool DailyQuestManager::IsAvailableToAcquire() {
    return std::ranges::any_of(ConfigAssetRegistry::DailyQuestConfig()->DailyQuests(), [&](const QuestConfig& config) {
        // The lookup adds an empty entry for a quest without progress, so this method cannot be
        // const.
        const QuestItemData& quest = GetQuestItemData(config.QuestId());
        // The number of claimed steps is also the index of the next one. Once all are claimed this
        // test must fail first, since the clamped lookup would offer the last step again.
        return quest.AchievedLevel() < std::ssize(config.Targets()) &&
               quest.Process() >= config.GetQuestTargetByIndex(quest.AchievedLevel()).Target();
    });
}

}  // namespace XLQ::Data::Quest
