#include "online/GameAnalytics.h"

#include <atomic>
#include <vector>

#include "engine/platform/Log.h"
#include "services/analytics/AnalyticsService.h"

using namespace Engine;
using Services::Analytics::AnalyticsService;
using Services::Analytics::DependencyStatus;

namespace {

constexpr float INIT_DELAY = 0.5f;

/// What the analytics client knows in this run. The service may answer its check from another thread, so the flag
/// that the answer sets is atomic; it only ever goes from false to true.
struct AnalyticsState final : System {
    std::atomic<bool> isAnalyticsReady = false;
};

AnalyticsState& State() {
    return GetSystem<AnalyticsState>();
}

void Send(std::string_view eventName, const std::vector<Services::Analytics::Parameter>& parameters = {}) {
    if (!State().isAnalyticsReady.load()) return;
    try {
        GetSystem<AnalyticsService>().LogEvent(eventName, parameters);
    } catch (const std::exception& error) {
        Log::Error("Analytics could not log {}: {}", eventName, error.what());
    }
}

}  // namespace

void GameAnalytics::OnStarted() {
    CallLater("InitAnalytics", INIT_DELAY, [] { InitAnalytics(); });
}

void GameAnalytics::InitAnalytics() {
    // The state is looked up here, on the main thread: the answer only touches the flag.
    auto& state = State();
    GetSystem<AnalyticsService>().CheckDependencies([&state](DependencyStatus status) {
        if (status == DependencyStatus::Available)
            state.isAnalyticsReady.store(true);
        else
            Log::Error("Analytics is not available: {}", Services::Analytics::NameOf(status));
    });
}

bool GameAnalytics::IsAnalyticsReady() {
    return State().isAnalyticsReady.load();
}

void GameAnalytics::LogEvent(std::string_view eventName) {
    Send(eventName);
}

void GameAnalytics::LogCustomEvent(std::string_view eventName, const std::map<std::string, std::int64_t>& parameters) {
    Send(eventName, {parameters.begin(), parameters.end()});
}

void GameAnalytics::LogVideoRewardEvent(int) {
    Send(VIDEO_REWARD);
}

void GameAnalytics::LogFirstClearStory(int chapter, int stage) {
    Send(fmt::format("FirstClearChapter{}Stage{}", chapter, stage));
}

void GameAnalytics::LogFirstClearTowerEvent(int towerLevel) {
    if (towerLevel % 2 == 1 && towerLevel <= MAX_REPORTED_TOWER_FLOOR)
        Send(fmt::format("{}{}", FIRST_CLEAR_TOWER, towerLevel));
}

void GameAnalytics::LogRaiseUpMaxPropertyLevel(int maxLevel) {
    Send(RAISE_UP_MAX_PROPERTY, {{std::string(PARAMETER_LEVEL), maxLevel}});
}
