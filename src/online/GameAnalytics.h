#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// The game's client of the analytics service: named events, some with integer parameters. Every call is static;
/// the component lives once, on the persistent managers, and half a second after it starts it asks the service
/// whether it is ready. Events logged before the service has said so are dropped, never queued, and a failure of the
/// service is written to the error log without troubling the player.
class GameAnalytics final : public Engine::Component {
public:
    static constexpr std::string_view VIDEO_REWARD = "VideoReward";
    static constexpr std::string_view VIDEO_REVIVAL = "VideoRevival";
    static constexpr std::string_view DOUBLE_GOLD_VIDEO_CLICK = "DoubleGoldVideoClick";
    static constexpr std::string_view RAISE_UP_MAX_PROPERTY = "RaiseUpMaxProperty";
    static constexpr std::string_view FIRST_CLEAR_TOWER = "FirstClearTower";
    static constexpr std::string_view FINISH_ALL_DAILY_QUEST = "FinishAllDailyQuest";
    static constexpr std::string_view UNLOCK_SPEAR = "UnlockSpear";
    static constexpr std::string_view PARAMETER_LEVEL = "level";
    /// The highest tower floor whose first clear is reported.
    static constexpr int MAX_REPORTED_TOWER_FLOOR = 100;

    static void LogEvent(std::string_view eventName);
    static void LogCustomEvent(std::string_view eventName, const std::map<std::string, std::int64_t>& parameters);
    /// "VideoReward"; the count is not sent.
    static void LogVideoRewardEvent(int watchCount);
    /// "FirstClearChapter1Stage3" and the like.
    static void LogFirstClearStory(int chapter, int stage);
    /// "FirstClearTower7" and the like, for odd floors up to 100 only.
    static void LogFirstClearTowerEvent(int towerLevel);
    /// "RaiseUpMaxProperty" with the parameter "level".
    static void LogRaiseUpMaxPropertyLevel(int maxLevel);

    /// Starts the service's start-up check.
    static void InitAnalytics();
    /// Whether the service has said it is ready. It is set once and stays set for the run.
    static bool IsAnalyticsReady();

private:
    void OnStarted() override;
};
