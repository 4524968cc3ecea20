#pragma once

#include <map>

#include "core/util/TimeHelper.h"
#include "data/quests/QuestId.h"
#include "data/save/DataObject.h"

namespace XLQ::Data::Quest {

/// The progress of one quest since its last reset.
class QuestItemData {
public:
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.Quest.QuestItemData";

    void Serialize(Engine::Serial::Members& members) { members("achievedLevel", achievedLevel)("process", process); }

    /// How many steps have been claimed.
    int AchievedLevel() const { return achievedLevel; }
    /// Sets that number, without saving.
    void AchieveLevel(int level) { achievedLevel = level; }
    int Process() const { return process; }

private:
    friend class DailyQuestManager;

    int achievedLevel = 0;
    int process = 0;
};

struct DailyQuestData final : DataObject {
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.Quest.DailyQuestData";
    std::string_view SerialName() const override { return SERIAL_NAME; }

    void Serialize(Engine::Serial::Members& members) override {
        members("lastTimeCheckIn", lastTimeCheckIn)("weeklyChallenge", weeklyChallenge)("questData", questData);
    }

    Engine::DateTime lastTimeCheckIn = TimeHelper::Now();
    QuestItemData weeklyChallenge;  ///< Counts the daily steps claimed this week.
    std::map<QuestId, QuestItemData> questData;
};

}  // namespace XLQ::Data::Quest
