/*
 * Checks the arena's menus against a fake backend whose answers are scripted per request name. A
 * test queues replies, opens a panel or presses its button, runs a few frames so that the
 * callbacks arrive, and then reads texts, visibility, toasts, notices and the number of requests
 * sent. Where several replies are queued under one name they are used in the order they were
 * scripted, so a failure can be followed by a success. Time comes from the server time inside the
 * replies, which makes the countdowns exact.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "MenuFixture.h"
#include "core/input/GameEventSysten.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "menu/arena/PvPIntroPanel.h"
#include "menu/arena/PvpFindOpponentPanel.h"
#include "menu/arena/PvpHistoryPanel.h"
#include "menu/arena/RankLeaderBoardUI.h"
#include "menu/arena/SeasonPvpPanel.h"
#include "menu/arena/SummarySeasonPanel.h"
#include "online/ServerUser.h"
#include "online/XLQServer.h"
#include "online/arena/PvpDataManager.h"
#include "support/FakeBackendService.h"

using nlohmann::json;
using XLQ::Entry::MainMenuController;
using XLQ::Entry::Arena::PvpHistoryPanel;
using XLQ::Entry::Arena::RankLeaderBoardUI;
using XLQ::Entry::Arena::SummarySeasonPanel;
using XLQ::Online::PvpDataManager;
using Reply = Services::Backend::Reply;

namespace {

/// The backend's clock in these tests: 2026-01-05 10:00 UTC.
constexpr std::int64_t NOW = 1'767'607'200'000;
// Times are in milliseconds, like the server's: a day is 24 * 3,600,000 = 86,400,000.
constexpr std::int64_t HOUR = 3'600'000, DAY = 24 * HOUR;

// Builds the season's time field, the start and end in milliseconds joined by a colon.
std::string SeasonTime(std::int64_t start, std::int64_t end) {
    return std::to_string(start) + ":" + std::to_string(end);
}

// Starts each test with a signed-in player, Mira with id u1 and rank 7, and the main menu open.
// Tests that need another situation change it from there, for example by clearing the user.
class ArenaMenus : public MenuTest {
protected:
    // The fake is installed before the first call to XLQServer::Instance, so that the server
    // object talks to it from the start.
    ArenaMenus() : fake(FakeBackendService::Install()) {
        XLQServer::Instance();
        Win(1, 4);
        OpenMenu();
        // A scripted reply is a pair of data and error. An empty json() as the second part means
        // success; an empty first part with a message in the second is a failed request. Both
        // login answers are queued before RequestLogin asks for them.
        fake.Script("authenticate", {{{"userId", "u1"}, {"displayName", "Mira"}}, json()});
        fake.Script("getRankInfo", {{{"rank", {{"rank", 7}, {"max", 9}}}}, json()});
        XLQServer::Instance().RequestLogin("sa1", "token", [](const json&) {});
        Step(3);
    }

    // Scripts a player who has already joined, so the door leads straight to the season screen.
    // The same status and end go into both replies, which keeps the door and the screen in
    // agreement, and times is the number of battles left.
    void ScriptJoined(std::int64_t end = NOW + 3 * DAY, const std::string& status = "open", int times = 5) {
        fake.Script(
            "checkJoinSeason",
            {{{"Join", {{"current", true}, {"stat", status}, {"time", SeasonTime(NOW - DAY, end)}}}, {"svTime", NOW}},
             json()});
        fake.Script("joinSeason",
                    {{{"season", {{"stat", status}, {"season", "S2"}, {"id", 2}, {"time", SeasonTime(NOW - DAY, end)}}},
                      {"info", {{"score", 140}, {"strings", 3}}},
                      {"Times", times},
                      {"svTime", NOW}},
                     json()});
    }

    // Four frames leave room for the chain behind the door, where the answer to checkJoinSeason
    // leads on to the joinSeason request.
    void EnterArena() {
        MainMenu().OnClickArena();
        Step(4);
    }

    Engine::SceneObject& Panel(std::string_view name) { return MainMenu().LoadPanel(name); }
    std::string Text(std::string_view panel, std::string_view path) { return TextAt(Panel(panel), path); }
    // A path of "." asks about the panel itself; any other path is looked up as a child inside it.
    bool Shown(std::string_view panel, std::string_view path = ".") {
        return path == "." ? Panel(panel).IsActive() : IsShown(Panel(panel), path);
    }

    FakeBackendService& fake;
};

TEST_F(ArenaMenus, TheDoorAsksForNetworkAndAnAccountFirst) {
    Engine::Device::SimulateNetwork(false);
    EnterArena();
    EXPECT_EQ(fake.CountOf("checkJoinSeason"), 0u);
    ASSERT_EQ(toasts.size(), 1u);
    // The network comes back before the user is cleared, so that only the missing account can stop
    // the second visit.
    Engine::Device::SimulateNetwork(true);
    XLQServer::Instance().ClearnUser();
    EnterArena();
    EXPECT_EQ(fake.CountOf("checkJoinSeason"), 0u) << "no account, no request";
}

TEST_F(ArenaMenus, ANewPlayerJoinsFromTheIntroAndLandsOnTheSeasonScreen) {
    fake.Script("checkJoinSeason",
                {{{"Join", {{"current", false}, {"stat", "close"}, {"time", SeasonTime(NOW - DAY, NOW + 3 * DAY)}}},
                  {"svTime", NOW}},
                 json()});
    EnterArena();
    ASSERT_TRUE(Shown(MainMenuController::PVP_INTRO_PANEL));
    EXPECT_TRUE(Shown(MainMenuController::PVP_INTRO_PANEL, "Panel/Join")) << "close is as open";
    EXPECT_FALSE(Shown(MainMenuController::PVP_INTRO_PANEL, "Panel/Counter"));

    // The replies change only after the intro is up. The press on join then meets a backend that
    // counts the player as a member.
    ScriptJoined();
    Panel(MainMenuController::PVP_INTRO_PANEL).GetComponent<XLQ::Entry::Arena::PvPIntroPanel>()->OnClickJoinSeason();
    Step(3);
    EXPECT_EQ(fake.CountOf("joinSeason"), 1u);
    EXPECT_FALSE(Shown(MainMenuController::PVP_INTRO_PANEL));
    ASSERT_TRUE(Shown(MainMenuController::PVP_PANEL));
    EXPECT_EQ(Text(MainMenuController::PVP_PANEL, "Card/Title"), "SEASON 2");
    EXPECT_EQ(Text(MainMenuController::PVP_PANEL, "Card/Middle/Lines/Points/Value"), "140");
    EXPECT_EQ(Text(MainMenuController::PVP_PANEL, "Card/Middle/Lines/Streak/Value"), "3");
    EXPECT_EQ(Text(MainMenuController::PVP_PANEL, "Card/Middle/Lines/Battles/Value"), "5");
    // The season's answer carries no rank. The badge comes from the rank 7 scripted at login.
    EXPECT_EQ(Text(MainMenuController::PVP_PANEL, "Card/Middle/Badge/Name"), "Silver III");
    EXPECT_EQ(Text(MainMenuController::PVP_PANEL, "Name"), "Mira");
}

TEST_F(ArenaMenus, TheIntroSaysWhyThereIsNoJoinButton) {
    const struct {
        const char* status;
        std::int64_t end;
        const char* shows;
    } cases[] = {
        {"stop", NOW + DAY, "REGISTRATION FOR THE SEASON\n HAS CLOSED"},
        // Ended at 10:00 of this day: the next opens at midnight, fourteen hours on.
        {"end", NOW, "SEASON OPENS IN</color>\n0 days 14h:0m:0s"},
    };
    for (const auto& [status, end, shows] : cases) {
        ScriptJoined(end, status);
        EnterArena();
        ASSERT_TRUE(Shown(MainMenuController::PVP_INTRO_PANEL)) << status;
        EXPECT_FALSE(Shown(MainMenuController::PVP_INTRO_PANEL, "Panel/Join")) << status;
        EXPECT_THAT(Text(MainMenuController::PVP_INTRO_PANEL, "Panel/Counter"), testing::HasSubstr(shows)) << status;
        // The panel is hidden after each case, or the next one could pass its visibility check on
        // the panel left open by the last.
        MainMenu().LoadPanel(MainMenuController::PVP_INTRO_PANEL).SetActive(false);
    }
    EXPECT_EQ(MainMenuController::ModePanel(), ModePanel::None) << "the season screen stays shut";
}

TEST_F(ArenaMenus, CountdownsRunFromTheServersTimeAndTheTimeSinceItCame) {
    ScriptJoined(NOW + 2 * HOUR);
    EnterArena();
    ASSERT_TRUE(Shown(MainMenuController::PVP_PANEL));
    EXPECT_EQ(Text(MainMenuController::PVP_PANEL, "Card/Timer"), "Season ends in: 0 days 2h:0m:0s");
    // Away from the screen for a while: on its return it does not count from the old server time again.
    MainMenu().SelectMode(ModePanel::None);
    RunFor(65);
    MainMenu().SelectMode(ModePanel::PvP);
    Step();
    // Two hours are 7200 s; less the 65 s spent away that leaves 7135 s, which is 1 h, 58 min and
    // 55 s. A countdown restarted from the stored server time would show two hours again.
    EXPECT_EQ(Text(MainMenuController::PVP_PANEL, "Card/Timer"), "Season ends in: 0 days 1h:58m:55s");
}

TEST_F(ArenaMenus, TheSeasonScreenEndsTheSeasonAtZeroAndStopsSearches) {
    // The season ends at the very moment the server reports, while its status still says open. The
    // screen first shows zero with the search button in place, and about a second later closes the
    // season by itself.
    ScriptJoined(NOW);
    EnterArena();
    ASSERT_TRUE(Shown(MainMenuController::PVP_PANEL));
    EXPECT_EQ(Text(MainMenuController::PVP_PANEL, "Card/Timer"), "Season ends in: 0 days 0h:0m:0s");
    EXPECT_TRUE(Shown(MainMenuController::PVP_PANEL, "Card/Find"));
    RunFor(1.1f);
    EXPECT_EQ(Text(MainMenuController::PVP_PANEL, "Card/Timer"), "Season has ended");
    EXPECT_FALSE(Shown(MainMenuController::PVP_PANEL, "Card/Find"));
    // The reply said "open", so this "end" was set on the player's side when the countdown ran
    // out.
    EXPECT_EQ(PvpDataManager::Instance().CurrentSeasonStatus(), "end");
}

TEST_F(ArenaMenus, ASearchSpendsABattleOnlyOnAFightableOpponent) {
    ScriptJoined(NOW + DAY, "open", 2);
    EnterArena();
    auto& season = *Panel(MainMenuController::PVP_PANEL).GetComponent<XLQ::Entry::Arena::SeasonPvpPanel>();
    const auto opponent = Data().GetPlayerHeroAttributeSet(1);
    // Three searches get three answers: an opponent whose hero data cannot be fought, a failed
    // request, and a proper opponent. The battles left go 2, 2, 2 and then 1, as only the last
    // search costs one.
    fake.Script("findCompetitor",
                {{{"compertitor", {{"name", "Rin"}, {"rank", 13}, {"data", "{\"heroId\": 5}"}}}}, json()});
    fake.Script("findCompetitor", {json(), {{"message", "nobody"}}});
    // The hero travels as a JSON text inside the reply, so a hero set exported from the player's
    // own data can serve as the rival's.
    fake.Script("findCompetitor",
                {{{"compertitor", {{"name", "Rin"}, {"rank", 13}, {"data", opponent.ToJson()}}}}, json()});
    season.FindPvpBtn();
    Step(3);
    EXPECT_THAT(notices, testing::Contains("Error"));
    season.FindPvpBtn();
    Step(3);
    EXPECT_THAT(toasts, testing::Contains("Opponent not found! Please try again later!"));
    EXPECT_EQ(PvpDataManager::Instance().PvpBattleTurn(), 2);
    season.FindPvpBtn();
    Step(3);
    EXPECT_EQ(PvpDataManager::Instance().PvpBattleTurn(), 1);
    ASSERT_TRUE(Shown(MainMenuController::PVP_MATCH_PANEL));
    EXPECT_FALSE(Shown(MainMenuController::PVP_PANEL));
    EXPECT_EQ(Text(MainMenuController::PVP_MATCH_PANEL, "Opponent/Name"), "Rin");
    EXPECT_EQ(Text(MainMenuController::PVP_MATCH_PANEL, "Player/Name"), "Mira");
    EXPECT_EQ(Config().PlayerHeroAttributeSet().heroId, Data().GetPlayerHeroAttributeSet(-1).heroId);

    Panel(MainMenuController::PVP_MATCH_PANEL).GetComponent<XLQ::Entry::Arena::PvpFindOpponentPanel>()->StartBattle();
    // The mode is set as soon as the battle is started, while the scene changes later. The
    // gameplay scene is therefore looked for after 2.5 s.
    EXPECT_EQ(Config().GameMode(), GameMode::PVP);
    RunFor(2.5f);
    EXPECT_EQ(Engine::Scenes::Active().Name(), "Gameplay");
}

TEST_F(ArenaMenus, WithoutBattlesLeftTheSearchAsksNothing) {
    ScriptJoined(NOW + DAY, "open", 0);
    EnterArena();
    Panel(MainMenuController::PVP_PANEL).GetComponent<XLQ::Entry::Arena::SeasonPvpPanel>()->FindPvpBtn();
    Step(3);
    // The search is turned down before anything is sent, so the backend sees no request and the
    // player gets exactly one notice.
    EXPECT_EQ(fake.CountOf("findCompetitor"), 0u);
    EXPECT_THAT(notices, testing::ElementsAre("Error"));
}

TEST_F(ArenaMenus, TheHistoryShowsTheBattlesItGot) {
    json rows = json::array();
    // The competitor field holds name and date joined by a caret: "Rin^5/1/2026" becomes the label
    // Rin and the date 5/1/2026. The next row has no caret and falls back to the date 00/00/00.
    rows.push_back({{"season", 2}, {"score", 28}, {"competitor", "Rin^5/1/2026"}, {"result", "win"}, {"id", "a"}});
    rows.push_back({{"season", 2}, {"score", -10}, {"competitor", "Old"}, {"result", "lose"}, {"id", "b"}});
    fake.Script("getPVPHistory", {{{"history", rows}}, json()});
    fake.Script("getPVPHistory", {json(), {{"message", "down"}}});
    MainMenu().OpenPvpHistoryPanel();
    Step(3);
    auto& panel = *Panel(MainMenuController::PVP_HISTORY_PANEL).GetComponent<PvpHistoryPanel>();
    const auto shown = [&] {
        // Row objects may exist without being in use, so only those whose owner is active count as
        // shown.
        return std::ranges::count_if(panel.Rows(), [](const auto& row) { return row->Owner().IsActive(); });
    };
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(Text(MainMenuController::PVP_HISTORY_PANEL, "Panel/Rows/R1/Label"), "Rin");
    EXPECT_EQ(Text(MainMenuController::PVP_HISTORY_PANEL, "Panel/Rows/R1/Date"), "5/1/2026");
    EXPECT_EQ(Text(MainMenuController::PVP_HISTORY_PANEL, "Panel/Rows/R2/Date"), "00/00/00");
    EXPECT_EQ(Text(MainMenuController::PVP_HISTORY_PANEL, "Panel/Rows/R2/Value"), "-10");
    EXPECT_FALSE(Shown(MainMenuController::PVP_HISTORY_PANEL, "Panel/Empty"));
    // A failed answer leaves the rows as they were.
    Panel(MainMenuController::PVP_HISTORY_PANEL).SetActive(false);
    // Opening the panel again makes the second request, which takes the failed reply. The two rows
    // of the first answer have to survive it.
    MainMenu().OpenPvpHistoryPanel();
    Step(3);
    EXPECT_EQ(shown(), 2);
}

TEST_F(ArenaMenus, TheLeaderboardShowsExactlyItsRowsAndFindsThePlayerById) {
    // Builds a board with falling scores, 500, 499 and so on. Every row bears the player's name,
    // but only index 4 has the id u1 from the login, so a match by name would mark all the rows.
    const auto board = [](int count) {
        json list = json::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"score", 500 - i},
                            {"strings", 0},
                            {"season", 2},
                            {"id", i == 4 ? "u1" : "p" + std::to_string(i)},
                            {"group", "g"},
                            {"name", "Mira"}});
        return list;
    };
    fake.Script("getLeaderBoard", {{{"leaderboard", board(12)}}, json()});
    // The second board is shorter than the first, six rows after twelve, to show that a reload
    // hides the surplus.
    fake.Script("getLeaderBoard", {{{"leaderboard", board(6)}}, json()});
    MainMenu().OpenPvpRankingPanel();
    Step(3);
    auto& ui = *Panel(MainMenuController::PVP_RANKING_PANEL).GetComponent<RankLeaderBoardUI>();
    auto rows = ui.ShownRows();
    ASSERT_EQ(rows.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        // The first ten places move up, so indexes 0 to 9 are marked and 10 and 11 are not.
        EXPECT_EQ(rows[i]->IsUpLevelNextSeason(), i < 10) << i;
        EXPECT_EQ(rows[i]->IsMe(), i == 4) << "the name is everyone's; only row 5 has the player's id";
    }
    Panel(MainMenuController::PVP_RANKING_PANEL).SetActive(false);
    MainMenu().OpenPvpRankingPanel();
    Step(3);
    EXPECT_EQ(ui.ShownRows().size(), 6u) << "no rows left over from the longer board";
}

TEST_F(ArenaMenus, AWaitingSeasonRewardIsSummedUpAndGrantedOnlyOnceClaimed) {
    fake.Script(
        "checkJoinSeason",
        {{{"reward", {{"season", 1}, {"rank", 12}, {"reward", 2}, {"previndex", 3}}}, {"svTime", NOW}}, json()});
    // The first claim is refused and the second accepted. This order lets one test show that a
    // refusal pays nothing, keeps the panel open and can be tried again.
    fake.Script("getReward", {json(), {{"message", "not yet"}}});
    fake.Script("getReward", {{{"message", "ok"}}, json()});
    EnterArena();
    ASSERT_TRUE(Shown(MainMenuController::SUMMARY_SEASON_PANEL));
    auto& summary = *Panel(MainMenuController::SUMMARY_SEASON_PANEL).GetComponent<SummarySeasonPanel>();
    EXPECT_EQ(summary.State(), SummarySeasonPanel::ResultState::Promoted);
    EXPECT_THAT(Text(MainMenuController::SUMMARY_SEASON_PANEL, "Panel/Title"), testing::HasSubstr("Gold III"));
    // The badge holds the stage for two seconds, and nothing answers meanwhile.
    RunFor(1);
    // Input is switched off while the badge plays and has to come back by itself, or the confirm
    // button could not be pressed.
    EXPECT_FALSE(GameEventSysten::Enable());
    EXPECT_FALSE(Shown(MainMenuController::SUMMARY_SEASON_PANEL, "Panel/Confirm"));
    RunFor(2);
    EXPECT_TRUE(GameEventSysten::Enable());
    ASSERT_TRUE(Shown(MainMenuController::SUMMARY_SEASON_PANEL, "Panel/Confirm"));
    EXPECT_EQ(summary.SlotCount(), 2);
    // The 3 is the previndex of the reply, the place on last season's board.
    EXPECT_EQ(Text(MainMenuController::SUMMARY_SEASON_PANEL, "Panel/Rewards/Board/Caption"),
              "Last season ranking (3/30) reward");

    // The gems are counted before the first claim, so the same number proves both that the refusal
    // paid nothing and what the success added.
    const int gems = Data().PlayerResourceManager().GetAsset(AssetType::Asset, ResourceConfig::GEM_ID);
    summary.OnConfirmClicked();
    Step(3);
    EXPECT_TRUE(Shown(MainMenuController::SUMMARY_SEASON_PANEL)) << "a refused claim stays";
    EXPECT_EQ(Data().PlayerResourceManager().GetAsset(AssetType::Asset, ResourceConfig::GEM_ID), gems);
    summary.OnConfirmClicked();
    Step(3);
    EXPECT_FALSE(Shown(MainMenuController::SUMMARY_SEASON_PANEL));
    EXPECT_EQ(summary.SlotCount(), 0) << "the slots went back to the pool";
    // Rank 12 pays (2 + 1) * (2 + 16) = 54; board place 3 with the old rank 10 pays (2 + 1) * 5 = 15.
    EXPECT_EQ(Data().PlayerResourceManager().GetAsset(AssetType::Asset, ResourceConfig::GEM_ID), gems + 54 + 15);
    EXPECT_FALSE(PvpDataManager::Instance().HasSeasonReward());
    EXPECT_TRUE(Shown(MainMenuController::PVP_INTRO_PANEL));
}

}  // namespace

namespace {

TEST_F(ArenaMenus, TheBackendGetsThePlayersHeroWhenItHasNoneOrAStaleOne) {
    const auto current = Data().GetPlayerHeroAttributeSet(-1);
    // A copy with its base stat levels cleared gives a hero of different power, while current
    // stays as it is for the comparison.
    auto weaker = current;
    weaker.baseStatsLevel.clear();
    const struct {
        const char* what;
        json hero;
        std::size_t pushed;
    } cases[] = {
        {"none yet", json(), 1},
        {"another power", {{"data", weaker.ToJson()}, {"name", "Mira"}, {"rank", "7"}}, 1},
        {"the same", {{"data", current.ToJson()}, {"name", "Mira"}, {"rank", "7"}}, 0},
    };
    for (const auto& [what, hero, pushed] : cases) {
        json data{{"season", {{"stat", "open"}, {"id", 2}, {"time", "1:2"}}}, {"svTime", NOW}};
        // With no hero the key is left out of the answer altogether instead of being sent as null.
        if (!hero.is_null()) data["hero"] = hero;
        fake.Script("joinSeason", {data, json()});
        // The fake counts requests over the whole test, so each case compares with the count
        // before it. The three cases add 1, 1 and 0.
        const auto before = fake.CountOf("set_my_hero");
        PvpDataManager::Instance().LoadSeasonInfo([](bool) {});
        Step(4);
        EXPECT_EQ(fake.CountOf("set_my_hero") - before, pushed) << what;
    }
    // The hero is sent as JSON text inside an attribute, so it is taken out as a string and parsed
    // again. The last request is from the second case, since the third sends none.
    EXPECT_EQ(json::parse(fake.SentWith("set_my_hero").back().attributes["data"].get<std::string>())["heroId"],
              current.heroId);
}

}  // namespace
