#pragma once

#include <string>
#include <vector>

#include "data/quests/QuestId.h"
#include "data/resources/AssetStruct.h"

namespace Engine {
class Fields;
}

namespace XLQ::Data::Quest {

/// One step of a quest: the progress it needs and what it pays.
class QuestTarget {
public:
    void Describe(Engine::Fields& fields);

    int Target() const { return target; }
    AssetStruct Reward() const { return reward; }

private:
    int target = 0;
    AssetStruct reward;
};

class QuestConfig {
public:
    void Describe(Engine::Fields& fields);

    Quest::QuestId QuestId() const { return questId; }
    const std::string& QuestName() const { return questName; }
    /// The line shown with the progress.
    const std::string& QuestContent() const { return questContent; }
    /// The steps in the order they are claimed; there is at least one.
    const std::vector<QuestTarget>& Targets() const { return targets; }
    /// Clamps the index, so that a finished quest still shows its last step.
    const QuestTarget& GetQuestTargetByIndex(int targetIndex) const;

private:
    Quest::QuestId questId{};
    std::string questName;
    std::string questContent;
    std::vector<QuestTarget> targets;
};

/// The daily quests, and the weekly challenge that counts their claimed steps.
class DailyQuestConfig {
public:
    void Describe(Engine::Fields& fields);

    /// In display order.
    const std::vector<QuestConfig>& DailyQuests() const { return dailyQuests; }
    /// Throws `std::invalid_argument` when no daily quest has that id.
    const QuestConfig& GetQuestConfig(QuestId questId) const;
    const QuestConfig& WeeklyQuest() const { return weeklyQuest; }
    /// How many claimed daily steps earn one weekly reward.
    int NumberOfQuestPerWeekLevel() const { return numberOfQuestPerWeekLevel; }

private:
    QuestConfig weeklyQuest;
    int numberOfQuestPerWeekLevel = 6;
    std::vector<QuestConfig> dailyQuests;
};

}  // namespace XLQ::Data::Quest
