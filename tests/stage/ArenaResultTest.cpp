/*
 * Ends an arena battle against a faked backend and checks three outcomes: what the result panel
 * shows, what the client keeps, and what is sent. The fixture installs the fake, logs in with
 * scripted answers, sets a known score and streak, and only then starts the battle. A test raises
 * the end of the game through End and reads the panel's texts by path. What is shown and what is
 * stored are checked apart, since a loss changes the one and not the other.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "StageFixture.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/ui/UiText.h"
#include "online/XLQServer.h"
#include "online/arena/PvpDataManager.h"
#include "stage/results/LosePanel.h"
#include "stage/results/VictoryPanel.h"
#include "support/FakeBackendService.h"

using nlohmann::json;
using XLQ::Gameplay::GameplayController;
using XLQ::Online::PvpDataManager;

namespace {

constexpr auto BARE_TOWER_SCENE = "Respawn: {tag: Respawn}\nCheckPoint0: {CheckPoint: {index: 0}}";

class ArenaResult : public StageTest {
protected:
    // The fake is installed in the initializer list, ahead of the first use of XLQServer in the
    // body.
    ArenaResult() : fake(FakeBackendService::Install()) {
        WriteContent("scenes/Tower", BARE_TOWER_SCENE);
        XLQServer::Instance();
        Step();  // The backend reports that it is there.
        // Both answers are scripted before the login that asks for them, and the steps after it
        // give them time to arrive.
        fake.Script("authenticate", {{{"userId", "u1"}, {"displayName", "Mira"}}, json()});
        fake.Script("getRankInfo", {{{"rank", {{"rank", 7}, {"max", 9}}}}, json()});
        XLQServer::Instance().RequestLogin("sa1", "token", [](const json&) {});
        Step(3);
        auto& season = PvpDataManager::Instance();
        // Known starting numbers for the checks below: 100 points and four wins in a row.
        season.SetScore(100);
        season.SetWinStreak(4);
        Config().SetOppentName("Rin");
        StartStage(GameMode::PVP);
    }

    /// Ends the battle and waits for its result panel.
    void End(bool won) {
        GameplayController::onGameOver.Raise(won, 0);
        RunFor(4.5f);
    }

    // Nothing checks the lookup, so the path must lead to an object that carries a UiText.
    static std::string Shown(Engine::SceneObject& panel, std::string_view path) {
        return panel.Find(path)->GetComponent<Engine::UiText>()->Text();
    }
    static int Gold() {
        return XLQ::Data::DataManager::Instance().PlayerResourceManager().GetAsset(AssetType::Asset, 1);
    }

    FakeBackendService& fake;
};

TEST_F(ArenaResult, AWinScoresTheStreakOnTopAndIsSentOnce) {
    // Read before the battle ends, so that the reward is measured as a difference and does not
    // depend on the starting balance.
    const int gold = Gold();
    End(true);
    const auto panel = Engine::Scenes::FindComponent<XLQ::Gameplay::VictoryPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(Shown(panel->Owner(), "Panel/Points/Last"), "100");
    // The win is worth 29 points here, from 100 to 129, and the streak goes from 4 to 5; the
    // stored numbers must agree with the panel.
    EXPECT_EQ(Shown(panel->Owner(), "Panel/Points/New"), "129");
    EXPECT_EQ(Shown(panel->Owner(), "Panel/Streak/Value"), "5");
    EXPECT_EQ(Shown(panel->Owner(), "Panel/Rank/Last"), "7");
    EXPECT_EQ(PvpDataManager::Instance().Score(), 129);
    EXPECT_EQ(PvpDataManager::Instance().WinStreak(), 5);
    EXPECT_EQ(Gold(), gold + 600) << "the battle's win reward";
    // Waits on so that a second send, if there were one, would show up in the count.
    RunFor(3);
    const auto sent = fake.SentWith("sendResult");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].attributes["result"], "win");
    // The opponent's name comes first, closed by a caret; what follows it is left open.
    EXPECT_THAT(sent[0].attributes["competitor"].get<std::string>(), testing::StartsWith("Rin^"));
}

TEST_F(ArenaResult, ALossShowsTenPointsLessAndKeepsTheClientsOwnNumbers) {
    End(false);
    const auto panel = Engine::Scenes::FindComponent<XLQ::Gameplay::LosePanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(Shown(panel->Owner(), "Panel/Points/New"), "90");
    // The 90 is only shown. The client's own score and streak stay at 100 and 4 after a loss.
    EXPECT_EQ(PvpDataManager::Instance().Score(), 100);
    EXPECT_EQ(PvpDataManager::Instance().WinStreak(), 4);
    const auto sent = fake.SentWith("sendResult");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].attributes["result"], "lose");
}

TEST_F(ArenaResult, ALossNeverShowsPointsBelowNothing) {
    // Ten points less would be 5 - 10 = -5, so the panel has to stop at 0.
    PvpDataManager::Instance().SetScore(5);
    End(false);
    const auto panel = Engine::Scenes::FindComponent<XLQ::Gameplay::LosePanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(Shown(panel->Owner(), "Panel/Points/Last"), "5");
    EXPECT_EQ(Shown(panel->Owner(), "Panel/Points/New"), "0") << "as the backend counts it";
}

}  // namespace
