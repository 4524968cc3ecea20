#pragma once

#include "engine/content/EnumNames.h"

namespace XLQ::Data::Quest {

/// What a daily quest counts. The numbers are in save files.
enum class QuestId {
    UpgradeProperty = 0,
    ClearTower = 1,
    ClearStory = 2,
    KillEnemy = 3,
    KillMiniBoss = 4,          ///< Nothing counts these, so no quest may ask for them.
    FinishDailyChallenge = 5,  ///< Claimed steps of the other quests.
    ClaimVideoReward = 6,      ///< Daily login claims, despite its name.
};

constexpr auto EnumNames(QuestId) {
    using enum QuestId;
    return std::to_array<Engine::Named<QuestId>>({
        {"UpgradeProperty", UpgradeProperty},
        {"ClearTower", ClearTower},
        {"ClearStory", ClearStory},
        {"KillEnemy", KillEnemy},
        {"KillMiniBoss", KillMiniBoss},
        {"FinishDailyChallenge", FinishDailyChallenge},
        {"ClaimVideoReward", ClaimVideoReward},
    });
}

constexpr std::string_view SerialName(QuestId) {
    return "XLQ.Data.Quest.QuestId";
}

}  // namespace XLQ::Data::Quest
