/*
 * Runs the GameAnalytics component in a test engine and judges it by the event file that the
 * analytics service writes into the data folder. The fixture spawns the component and steps one
 * frame; a test then lets time pass, logs through the static helpers or the data links, and reads
 * the file back. Order matters: an event counts only once the service is ready, which happens here
 * after 0.45 and by 0.55 seconds of running.
 */
#include "online/GameAnalytics.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include "data/save/DataLinks.h"

#include "engine/platform/DataFolder.h"
#include "online/OnlineLinks.h"
#include "services/analytics/AnalyticsService.h"
#include "support/EngineTest.h"

using namespace Engine;
using Services::Analytics::AnalyticsService;

namespace {

class GameAnalyticsTest : public EngineTest {
protected:
    GameAnalyticsTest() : EngineTest(ComponentTypes().Add<GameAnalytics>("GameAnalytics")) {
        Spawn("GameAnalytics: {}");
        Step();
    }

    /// The names of the events in the file, one a line.
    static std::string Logged() {
        // A missing file reads as empty text and gives an empty result. Each name is followed by a
        // space, so expected strings end in one too.
        std::string names;
        std::istringstream text(DataFolder::Read(AnalyticsService::FILE_NAME).value_or(""));
        for (std::string line; std::getline(text, line);)
            names += nlohmann::json::parse(line)["event"].get<std::string>() + " ";
        return names;
    }
};

TEST_F(GameAnalyticsTest, EventsBeforeTheServiceIsReadyAreDropped) {
    GameAnalytics::LogEvent(GameAnalytics::UNLOCK_SPEAR);
    RunFor(0.45f);
    GameAnalytics::LogEvent(GameAnalytics::VIDEO_REVIVAL);
    EXPECT_FALSE(GameAnalytics::IsAnalyticsReady());
    RunFor(0.1f);
    EXPECT_TRUE(GameAnalytics::IsAnalyticsReady());
    GameAnalytics::LogEvent(GameAnalytics::VIDEO_REWARD);
    EXPECT_EQ(Logged(), "VideoReward ") << "nothing was queued";
}

TEST_F(GameAnalyticsTest, EachHelperLogsItsNamedEvent) {
    RunFor(0.6f);
    GameAnalytics::LogFirstClearStory(1, 3);
    // Floors 1, 7 and 99 leave an event; 8, 100 and 101 leave none.
    for (const int floor : {1, 7, 8, 99, 100, 101}) GameAnalytics::LogFirstClearTowerEvent(floor);
    GameAnalytics::LogVideoRewardEvent(4);
    GameAnalytics::LogRaiseUpMaxPropertyLevel(25);
    EXPECT_EQ(Logged(),
              "FirstClearChapter1Stage3 FirstClearTower1 FirstClearTower7 FirstClearTower99 VideoReward "
              "RaiseUpMaxProperty ");
    // The last "time" opening marks the start of the last record, so parsing from there gives the
    // RaiseUpMaxProperty event alone.
    const auto last = DataFolder::Read(AnalyticsService::FILE_NAME)->rfind("{\"time\"");
    EXPECT_EQ(nlohmann::json::parse(DataFolder::Read(AnalyticsService::FILE_NAME)->substr(last))["parameters"]["level"],
              25);
}

TEST_F(GameAnalyticsTest, TheRecordsReportThroughTheRealClient) {
    Online::LinkDataToOnlineClients();
    RunFor(0.6f);
    auto& links = GetSystem<XLQ::Data::DataLinks>();
    links.logEvent("UnlockSpear");
    links.logFirstClearTowerEvent(5);
    links.logFirstClearTowerEvent(6);
    EXPECT_EQ(Logged(), "UnlockSpear FirstClearTower5 ");
}

TEST_F(GameAnalyticsTest, AServiceThatCannotKeepEventsIsAnErrorAndStaysOff) {
    // A file where the data folder should be leaves nowhere to write.
    std::filesystem::remove_all(DataFolder::PathOf("x").parent_path());
    std::ofstream(DataFolder::PathOf("x").parent_path()) << "not a folder";
    // The folder is replaced before the start delay has passed, so the service meets the plain
    // file when it starts.
    RunFor(0.6f);
    ExpectError("Analytics is not available: StorageUnavailable");
    EXPECT_FALSE(GameAnalytics::IsAnalyticsReady());
    GameAnalytics::LogEvent(GameAnalytics::UNLOCK_SPEAR);
}

}  // namespace
