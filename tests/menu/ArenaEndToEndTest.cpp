#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "MenuFixture.h"
#include "core/input/ApplicationHandler.h"
#include "data/heroes/HeroDataManager.h"
#include "data/resources/PlayerResourceManager.h"
#include "menu/arena/PvPIntroPanel.h"
#include "menu/arena/PvpFindOpponentPanel.h"
#include "menu/arena/RankLeaderBoardUI.h"
#include "menu/arena/SeasonPvpPanel.h"
#include "menu/arena/SummarySeasonPanel.h"
#include "menu/settings/SettingPanelController.h"
#include "online/BackendAccess.h"
#include "online/ServerUser.h"
#include "online/XLQServer.h"
#include "online/arena/PvpDataManager.h"
#include "services/backend/server/BackendServer.h"
#include "stage/GameplayController.h"

using nlohmann::json;
using XLQ::Entry::MainMenuController;
using XLQ::Online::PvpDataManager;

namespace {

/// Tuesday 6 January 2026, 09:00 UTC: the first arena season runs until Sunday.
constexpr std::int64_t TUESDAY = 1'767'690'000'000;
constexpr std::int64_t DAY = 86'400'000;

/// Two players, each with a data folder of their own, sign in to one real backend in turn, fight each other's
/// heroes, meet on one leaderboard, and after the season has rolled over claim its reward.
class ArenaEndToEnd : public MenuTest {
protected:
    ArenaEndToEnd() {
        Services::Backend::ServerOptions options;
        options.database = folder / "backend" / "backend.db";
        options.lightPassphraseHashing = true;
        options.clock = [this] { return now.load(); };
        std::filesystem::create_directories(options.database.parent_path());
        server = std::make_unique<Services::Backend::BackendServer>(options);
    }
    ~ArenaEndToEnd() override {
        runtime.reset();
        server.reset();
    }

    /// Ends the run that there is and starts this player's, on their own data folder.
    void Play(const std::string& player) {
        auto options = runtime->Options();
        runtime.reset();
        options.dataFolder = folder / player;
        std::filesystem::create_directories(options.dataFolder);
        std::ofstream(options.dataFolder / "settings.yaml")
            << "backendUrl: http://127.0.0.1:" << server->Port() << "\n";
        runtime.emplace(std::move(options));
        Win(1, 4);
        OpenMenu();
        // As the title makes it, before anyone signs in.
        XLQServer::Instance();
        Await([] { return XLQServer::Instance().IsAvailable(); }, "the backend");
        SignIn(player);
    }

    /// Runs frames until `done` holds, for the backend's threads to answer.
    void Await(const std::function<bool()>& done, const char* what) {
        for (int frame = 0; frame < 55 * 20 && !done(); ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(done()) << what;
    }

    /// The social sign-in answers, and the settings take it from there: sign-up, login, the stored account.
    void SignIn(const std::string& player) {
        json answer;
        ::Online::Backend().SocialLogin(player, "lantern-" + player, [&](const Services::Backend::Reply& reply) {
            answer = reply.data;
            answer["result"] = !reply.HasErrors();
        });
        Await([&] { return !answer.is_null(); }, "the social sign-in");
        MainMenu().OpenSettingPanel();
        Step();
        MainMenu()
            .LoadPanel(MainMenuController::SETTING_PANEL)
            .GetComponent<XLQ::Entry::Settings::SettingPanelController>()
            ->HandleLoginResponse(answer);
        Await([] { return XLQServer::Instance().MyUser() && XLQServer::Instance().MyUser()->rank >= -1; }, "login");
        MainMenu().LoadPanel(MainMenuController::SETTING_PANEL).SetActive(false);
    }

    Engine::SceneObject& Panel(std::string_view name) { return MainMenu().LoadPanel(name); }
    /// Whether the panel is made and shown; asking makes nothing.
    static bool Open(std::string_view name) {
        const auto panel = Engine::Scenes::Find("MenuRoot/" + std::string(name));
        return panel && panel->IsActive();
    }

    /// Through the arena's door to the season screen, joining when the season asks for it.
    void ToSeasonScreen() {
        MainMenu().OnClickArena();
        Await(
            [&] {
                return MainMenuController::ModePanel() == ModePanel::PvP || Open(MainMenuController::PVP_INTRO_PANEL);
            },
            "the arena's door");
        if (MainMenuController::ModePanel() != ModePanel::PvP) {
            Panel(MainMenuController::PVP_INTRO_PANEL)
                .GetComponent<XLQ::Entry::Arena::PvPIntroPanel>()
                ->OnClickJoinSeason();
            Await([] { return MainMenuController::ModePanel() == ModePanel::PvP; }, "joining the season");
        }
        // Joining sends the player's hero on; it must be there before anyone else can meet it.
        Await([&] { return BackendHoldsHero(); }, "the hero on the backend");
    }

    bool BackendHoldsHero() {
        std::optional<bool> holds;
        XLQServer::Instance().GetSeasonInfo([&](const json& data) { holds = data.contains("hero"); });
        for (int frame = 0; frame < 500 && !holds; ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return holds.value_or(false);
    }

    /// Searches until `rival` is found, then fights their hero to that end.
    void FightInTheArena(const std::string& rival, bool won) {
        ToSeasonScreen();
        auto& season = *Panel(MainMenuController::PVP_PANEL).GetComponent<XLQ::Entry::Arena::SeasonPvpPanel>();
        for (int tries = 0; tries < 10 && PvpDataManager::Instance().OpponentName() != rival; ++tries) {
            ++now;  // The backend picks among the nearest few by its clock.
            const int before = PvpDataManager::Instance().PvpBattleTurn();
            const auto refused = notices.size();
            season.FindPvpBtn();
            // A rival whose hero the game cannot field is turned down with a notice, and the search goes on.
            Await([&] { return PvpDataManager::Instance().PvpBattleTurn() < before || notices.size() > refused; },
                  "an opponent");
            if (PvpDataManager::Instance().OpponentName() != rival && Open(MainMenuController::PVP_MATCH_PANEL))
                ApplicationHandler::InvokeBack();
            Step();
        }
        ASSERT_EQ(PvpDataManager::Instance().OpponentName(), rival);
        EXPECT_THAT(notices, testing::Not(testing::Contains("Error"))) << "every rival met could be fought";
        rivalsHero = Config().OpponentHeroAttributeSet().heroId;
        Panel(MainMenuController::PVP_MATCH_PANEL)
            .GetComponent<XLQ::Entry::Arena::PvpFindOpponentPanel>()
            ->StartBattle();
        Await([] { return Engine::Scenes::Active().Name() == "Gameplay"; }, "the arena stage");
        RunFor(1);
        XLQ::Gameplay::GameplayController::onGameOver.Raise(won, 0);
        RunFor(4.5f);
        Await([&] { return sentResults() > 0; }, "the result");
        // The result panel's way back.
        Engine::Scenes::Load("Main");
        Step(3);
    }

    /// Battles recorded in the player's history on the backend.
    std::size_t sentResults() {
        std::size_t count = 0;
        bool answered = false;
        XLQServer::Instance().GetPVPHistory([&](const json& data) {
            count = data.value("hashistory", false) ? data["history"].size() : 0;
            answered = true;
        });
        for (int frame = 0; frame < 500 && !answered; ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return count;
    }

    std::atomic<std::int64_t> now = TUESDAY;
    std::unique_ptr<Services::Backend::BackendServer> server;
    int rivalsHero = -1;
};

TEST_F(ArenaEndToEnd, TwoPlayersFightEachOthersHeroesShareABoardAndClaimTheSeason) {
    // Aki plays Kata, Ren plays Veyko. Both join with no points, so each is the other's nearest match.
    Play("Aki");
    Data().HeroDataManager().UnlockCharacter(1);
    Data().HeroDataManager().SelectHero(1);
    ToSeasonScreen();
    Play("Ren");
    ToSeasonScreen();
    Play("Aki");
    FightInTheArena("Ren", false);
    EXPECT_EQ(rivalsHero, 0) << "Aki met Ren's Veyko";
    Play("Ren");
    FightInTheArena("Aki", true);
    EXPECT_EQ(rivalsHero, 1) << "Ren met Aki's Kata";

    // One board holds both, each picked out by the account's own id.
    ToSeasonScreen();
    MainMenu().OpenPvpRankingPanel();
    Await([&] { return !PvpDataManager::Instance().LeaderBoard().empty(); }, "the leaderboard");
    Step(2);
    std::vector<std::string> names;
    for (const auto& row : PvpDataManager::Instance().LeaderBoard()) names.push_back(row.name);
    EXPECT_THAT(names, testing::IsSupersetOf({"Aki", "Ren"}));
    const auto rows =
        Panel(MainMenuController::PVP_RANKING_PANEL).GetComponent<XLQ::Entry::Arena::RankLeaderBoardUI>()->ShownRows();
    EXPECT_EQ(rows.size(), PvpDataManager::Instance().LeaderBoard().size());
    EXPECT_EQ(std::ranges::count_if(rows, [](const auto& row) { return row->IsMe(); }), 1);

    // The week ends; the next visit to the arena sums up the season and pays its reward once claimed.
    now += 7 * DAY;
    Play("Ren");
    const int gems = Data().PlayerResourceManager().GetAsset(AssetType::Asset, ResourceConfig::GEM_ID);
    MainMenu().OnClickArena();
    Await([&] { return Open(MainMenuController::SUMMARY_SEASON_PANEL); }, "the season summary");
    RunFor(3);
    Panel(MainMenuController::SUMMARY_SEASON_PANEL)
        .GetComponent<XLQ::Entry::Arena::SummarySeasonPanel>()
        ->OnConfirmClicked();
    Await([&] { return Open(MainMenuController::PVP_INTRO_PANEL); }, "the claim");
    EXPECT_GT(Data().PlayerResourceManager().GetAsset(AssetType::Asset, ResourceConfig::GEM_ID), gems);
    EXPECT_FALSE(PvpDataManager::Instance().HasSeasonReward());
}

}  // namespace
