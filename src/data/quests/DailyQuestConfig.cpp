/*
 * Reads quest definitions from content and looks them up by step index or by quest id.
 */
#include "data/quests/DailyQuestConfig.h"

#include <algorithm>

#include "engine/content/Fields.h"

namespace XLQ::Data::Quest {

void QuestTarget::Describe(Engine::Fields& fields) {
    fields.Required("target", target).Required("reward", reward);
}

void QuestConfig::Describe(Engine::Fields& fields) {
    fields("questId", questId)("questName", questName)("questContent", questContent)("targets", targets);
    fields.Check(!targets.empty(), "targets", "needs a step");
}

// With three steps the upper bound is 2, so index 3 gives the last step and -1 the first. An empty
// list would put the bound at -1, below the lower one, which `std::clamp` does not allow; hence
// the check in `Describe`.
const QuestTarget& QuestConfig::GetQuestTargetByIndex(int targetIndex) const {
    return targets[std::clamp(targetIndex, 0, static_cast<int>(targets.size()) - 1)];
}

void DailyQuestConfig::Describe(Engine::Fields& fields) {
    fields.Required("weeklyQuest", weeklyQuest);
    fields("numberOfQuestPerWeekLevel", numberOfQuestPerWeekLevel)("dailyQuests", dailyQuests);
    fields.Check(numberOfQuestPerWeekLevel > 0, "numberOfQuestPerWeekLevel", "must be positive");
}

const QuestConfig& DailyQuestConfig::GetQuestConfig(QuestId questId) const {
    // The search runs in list order, so the first of two equal ids wins.
    const auto found = std::ranges::find(dailyQuests, questId, &QuestConfig::QuestId);
    if (found == dailyQuests.end())
        throw std::invalid_argument(fmt::format("There is no quest {}", Engine::NameOf(questId)));
    return *found;
}

}  // namespace XLQ::Data::Quest
