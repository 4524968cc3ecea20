/*
 * Checks that the dependency check answers later and once, and that logged events reach the data
 * folder as one JSON object per line. The tests read the files back through Lines instead of
 * asking the service, so they hold the stored format itself to account. The last test fills the
 * log past its cap and follows the events across the two files.
 */
#include "services/analytics/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Services::Analytics;

namespace {

class AnalyticsServiceTest : public EngineTest {
protected:
    // A file that does not exist gives an empty list, while a line that is not JSON makes the
    // parser throw and fails the test.
    static std::vector<nlohmann::json> Lines(std::string_view file) {
        std::vector<nlohmann::json> lines;
        std::istringstream text(DataFolder::Read(file).value_or(""));
        for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    AnalyticsService& service = GetSystem<AnalyticsService>();
};

TEST_F(AnalyticsServiceTest, TheCheckAnswersOnTheNextFrame) {
    std::vector<DependencyStatus> answers;
    service.CheckDependencies([&](DependencyStatus status) { answers.push_back(status); });
    EXPECT_TRUE(answers.empty());
    Step();
    EXPECT_EQ(answers, std::vector{DependencyStatus::Available});
    Step();
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AnalyticsServiceTest, EachEventIsALineWithItsTimeNameAndParameters) {
    service.LogEvent("UnlockSpear");
    // Five billion does not fit in 32 bits, so a narrowed number would show up in the comparison.
    service.LogEvent("RaiseUpMaxProperty", {{"level", 25}, {"big", 5'000'000'000}});

    const auto lines = Lines(AnalyticsService::FILE_NAME);
    ASSERT_EQ(lines.size(), 2u);
    // Compares the whole object, so an event without parameters must not carry an empty
    // "parameters" entry.
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"time": "2026-01-05T09:00:00", "event": "UnlockSpear"})"));
    EXPECT_EQ(lines[1]["event"], "RaiseUpMaxProperty");
    EXPECT_EQ(lines[1]["parameters"], nlohmann::json::parse(R"({"level": 25, "big": 5000000000})"));
}

TEST_F(AnalyticsServiceTest, TheFileMovesAsideAtItsCapSoTheTwoStayBounded) {
    service.SetCapBytes(1000);
    for (int i = 0; i < 100; ++i) service.LogEvent("FirstClearTower" + std::to_string(i));

    const auto size = [](std::string_view file) { return DataFolder::Read(file).value_or("").size(); };
    EXPECT_LE(size(AnalyticsService::FILE_NAME), 1000u);
    EXPECT_GT(size(AnalyticsService::OLDER_FILE_NAME), 900u);
    EXPECT_LE(size(AnalyticsService::OLDER_FILE_NAME), 1000u);

    const auto current = Lines(AnalyticsService::FILE_NAME), older = Lines(AnalyticsService::OLDER_FILE_NAME);
    EXPECT_EQ(current.back()["event"], "FirstClearTower99");
    // The files must join without a gap: if the current one holds 15 events, 85 to 99, the older
    // one has to end with 84.
    EXPECT_EQ(older.back()["event"].get<std::string>(),
              "FirstClearTower" + std::to_string(99 - static_cast<int>(current.size())))
        << "no event is lost at the seam";
}

}  // namespace
