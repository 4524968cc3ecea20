/*
 * Starts a real backend server and speaks to it over HTTP, covering accounts, uploads, unreadable
 * requests, administration and the arena. A social login yields an account and a token, sign-up
 * and login turn them into a session, and Event posts named actions under that session. The server
 * reads its time from the fixture's `now`, so a test passes days by adding to it. Start can run
 * again over the same database, which lets a test change a server option while accounts and
 * sessions remain.
 */
#include "services/backend/server/BackendServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "services/backend/server/Accounts.h"

using nlohmann::json;
using namespace Services::Backend;

namespace {

// Kept in 64 bits, since the 31 days added in one test come to 2,678,400,000 ms, more than a
// 32-bit int can hold.
constexpr std::int64_t DAY_MS = 24LL * 3600 * 1000;
/// Tuesday 6 January 2026, in the first arena season.
constexpr std::int64_t TUESDAY_MS = 1767657600000LL;

/// A backend on a loopback port with a database of its own, and a plain client to talk to it.
class BackendServerTest : public testing::Test {
protected:
    // The random suffix gives each test its own folder. It has to exist before Start, which puts
    // the database in it.
    BackendServerTest() : folder(std::filesystem::temp_directory_path() / ("backend-test-" + RandomToken(6))) {
        std::filesystem::create_directories(folder);
        Start();
    }
    ~BackendServerTest() override {
        // The server goes first, so that the folder is not removed from under a database still in
        // use.
        server.reset();
        std::filesystem::remove_all(folder);
    }

    void Start() {
        ServerOptions options;
        options.database = folder / "backend.db";
        options.lightPassphraseHashing = true;
        // Small enough that the 2048-byte file in the upload test goes over it.
        options.maxUploadBytes = 1024;
        options.sessionLifetime = std::chrono::hours(24 * 30);  // seasons take days
        // Looks up `now` at each call instead of copying it, so a later change moves the running
        // server's time without a restart.
        options.clock = [this] { return now; };
        // Copied into the options here, so a new value takes effect only after the server is reset
        // and Start is called again.
        options.oldestArenaVersion = oldestArenaVersion;
        server = std::make_unique<BackendServer>(options);
        client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
    }

    json Post(const std::string& path, const json& body, const std::string& session = "") {
        return PostText(path, body.dump(), session);
    }
    json PostText(const std::string& path, const std::string& body, const std::string& session = "") {
        httplib::Headers headers;
        if (!session.empty()) headers.emplace("Authorization", "Bearer " + session);
        const auto result = client->Post(path, headers, body, "application/json");
        // A failed connection becomes an answer in the server's own error form, so ErrorOf reports
        // it like a refusal. `lastStatus` then keeps the value of the request before.
        if (!result) return {{"errors", {{"message", "no answer"}}}};
        lastStatus = result->status;
        // Throws on a body that is not JSON, so refusals too have to be answered in JSON.
        return json::parse(result->body);
    }
    // All game actions share this one address; the key selects the action and the attributes carry
    // its arguments.
    json Event(const std::string& session, const std::string& key, const json& attributes = json::object()) {
        return Post("/v1/event", {{"eventKey", key}, {"attributes", attributes}}, session);
    }
    // An empty string means success. An error without a message gives "?", so it cannot pass for
    // one.
    static std::string ErrorOf(const json& answer) {
        return answer.contains("errors") ? answer["errors"].value("message", "?") : "";
    }

    // `account` and `token` come from the social login and serve as user name and password.
    // `session` authorizes later requests, and `id` is the user id that leaderboard rows carry.
    struct Player {
        std::string account, token, session, id;
    };
    /// Social login, sign-up and login, as the game does them.
    Player SignUp(const std::string& name) {
        Player player;
        // The passphrase follows from the name, which is how the test on stored secrets knows to
        // search for "lantern-Mira".
        const auto social = Post("/social/login", {{"name", name}, {"passphrase", "lantern-" + name}});
        player.account = social["data"]["userid"];
        player.token = social["data"]["token"];
        Post("/v1/register", {{"displayName", name}, {"userName", player.account}, {"password", player.token}});
        const auto login = Post("/v1/authenticate", {{"userName", player.account}, {"password", player.token}});
        player.session = login["data"]["session"];
        player.id = login["data"]["userId"];
        return player;
    }
    /// Uploads a file and returns the upload id of its message.
    std::string Upload(const Player& player, const std::string& file, const std::string& bytes) {
        // Uploading takes two requests: the session obtains an address, and the file is then
        // posted to that address without the session.
        const auto url = Post("/v1/upload-url", json::object(), player.session);
        const auto result = client->Post(url["data"]["path"].get<std::string>(),
                                         httplib::MultipartFormDataItems{{"file", bytes, file, "binary"}});
        // Stays 0 when the connection fails, which no HTTP status can be.
        uploadStatus = result ? result->status : 0;
        // The upload id is read from the account's latest message, not from the answer to the
        // file. An account without messages gives "", which is what a refused file on a fresh
        // account looks like.
        const auto messages = Post("/v1/messages", json::object(), player.session)["data"]["messages"];
        return messages.empty() ? "" : messages.back()["data"]["uploadData"]["uploadId"].get<std::string>();
    }

    const std::filesystem::path folder;
    std::int64_t now = TUESDAY_MS;
    // Empty means that no game version counts as outdated.
    std::string oldestArenaVersion;
    std::unique_ptr<BackendServer> server;
    std::unique_ptr<httplib::Client> client;
    int lastStatus = 0;
    // Kept apart from `lastStatus`, which the request for messages at the end of Upload
    // overwrites.
    int uploadStatus = 0;
};

TEST_F(BackendServerTest, TheSameNameAndPassphraseReachTheSameAccount) {
    const auto first = Post("/social/login", {{"name", "Mira"}, {"passphrase", "moth lantern"}});
    const auto again = Post("/social/login", {{"name", "Mira"}, {"passphrase", "moth lantern"}});
    EXPECT_EQ(first["data"]["userid"], again["data"]["userid"]);
    // Each social login hands out a new token, while the account id stays the same.
    EXPECT_NE(first["data"]["token"], again["data"]["token"]);
    EXPECT_EQ(ErrorOf(Post("/social/login", {{"name", "Mira"}, {"passphrase", "wrong guess"}})),
              "The name or the passphrase is wrong");
    EXPECT_EQ(lastStatus, 401);
}

TEST_F(BackendServerTest, SignUpAndLoginNeedALiveTokenOfThatVeryAccount) {
    const auto mira = Post("/social/login", {{"name", "Mira"}, {"passphrase", "moth lantern"}})["data"];
    const auto oren = Post("/social/login", {{"name", "Oren"}, {"passphrase", "river stone"}})["data"];
    const std::string account = mira["userid"];
    const std::vector<std::pair<std::string, std::string>> refused{
        {account, account},                           // the public id is no password
        {account, oren["token"].get<std::string>()},  // another account's token
        {account, "0123"},
    };
    // Each pair is tried at sign-up and at login. A refused sign-up must leave nothing behind,
    // because the proper one after the loop still has to succeed.
    for (const auto& [user, password] : refused) {
        EXPECT_EQ(ErrorOf(Post("/v1/register", {{"userName", user}, {"password", password}})),
                  "The sign-in could not be verified");
        EXPECT_EQ(ErrorOf(Post("/v1/authenticate", {{"userName", user}, {"password", password}})),
                  "The sign-in could not be verified");
    }
    EXPECT_EQ(
        ErrorOf(Post("/v1/register", {{"displayName", "Mira"}, {"userName", account}, {"password", mira["token"]}})),
        "");
    // The token has been used once and still passes, so the refusal is about the account. The
    // login below takes the same token a third time.
    EXPECT_EQ(ErrorOf(Post("/v1/register", {{"userName", account}, {"password", mira["token"]}})),
              "The account exists already");
    const auto login = Post("/v1/authenticate", {{"userName", account}, {"password", mira["token"]}});
    EXPECT_EQ(login["data"]["displayName"], "Mira");

    now += 31 * DAY_MS;  // the token has expired, and so has the session
    EXPECT_EQ(ErrorOf(Post("/v1/authenticate", {{"userName", account}, {"password", mira["token"]}})),
              "The sign-in could not be verified");
    EXPECT_EQ(ErrorOf(Event(login["data"]["session"], "getRankInfo")), "need login");
}

TEST_F(BackendServerTest, SecretsAreKeptOnlyAsHashes) {
    const auto player = SignUp("Mira");
    // Stops the server before its file is read, so the search runs over a database that nobody is
    // writing to.
    server.reset();
    std::ifstream file(folder / "backend.db", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    // The passphrase is searched for in the form in which SignUp builds it.
    for (const auto& secret : {player.token, player.session, std::string("lantern-Mira")})
        EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
}

TEST_F(BackendServerTest, AnAccountReachesOnlyItsOwnUploads) {
    const auto mira = SignUp("Mira");
    const auto oren = SignUp("Oren");
    const std::string miraStory = Upload(mira, "StoryData.binary", "story of Mira");
    ASSERT_FALSE(miraStory.empty());

    // Knowing the id is not enough. The other account is refused when it asks for the file, when
    // it names the id in its own save and when it tries to delete it.
    EXPECT_EQ(ErrorOf(Post("/v1/uploaded-file", {{"uploadId", miraStory}}, oren.session)), "No such upload");
    EXPECT_EQ(ErrorOf(Event(oren.session, "xlq_evt_save_data", {{"story", miraStory}})),
              "Not an upload of this account: story");
    EXPECT_EQ(ErrorOf(Event(oren.session, "delete_upload_id", {{"file_id", miraStory}})), "No such upload");
    // Nor under another key of its own list.
    EXPECT_EQ(ErrorOf(Event(mira.session, "xlq_evt_save_data", {{"tower", miraStory}})),
              "Not an upload of this account: tower");

    // Once the saved list names the upload, loading returns the same id and deleting it is
    // refused, as the list would otherwise point to nothing.
    EXPECT_EQ(ErrorOf(Event(mira.session, "xlq_evt_save_data", {{"version", 0}, {"story", miraStory}})), "");
    EXPECT_EQ(Event(mira.session, "xlq_evt_load_data")["data"]["Data2"]["story"], miraStory);
    EXPECT_EQ(ErrorOf(Event(mira.session, "delete_upload_id", {{"file_id", miraStory}})), "The upload is still in use");

    // The session trades the id for an address, and the download itself goes without a session.
    const auto address = Post("/v1/uploaded-file", {{"uploadId", miraStory}}, mira.session)["data"]["path"];
    EXPECT_EQ(client->Get(address.get<std::string>())->body, "story of Mira");
    EXPECT_EQ(client->Get(address.get<std::string>())->status, 404);  // a download address works once
}

TEST_F(BackendServerTest, UploadsMustBeSaveFilesOfBoundedSize) {
    const auto mira = SignUp("Mira");
    // A name with a path in it is refused with 400 and leaves no message, hence the empty id.
    EXPECT_EQ(Upload(mira, "../../etc/passwd", "x"), "");
    EXPECT_EQ(uploadStatus, 400);
    // Twice the 1024 bytes that Start allows, so the answer is 413.
    EXPECT_EQ(Upload(mira, "StoryData.binary", std::string(2048, 'x')), "");
    EXPECT_EQ(uploadStatus, 413);
    EXPECT_EQ(Upload(mira, "StoryData.binary", ""), "");
    const auto url = Post("/v1/upload-url", json::object(), mira.session)["data"]["path"].get<std::string>();
    EXPECT_EQ(client->Post(url, httplib::MultipartFormDataItems{{"file", "a", "StoryData.binary", "binary"}})->status,
              200);
    EXPECT_EQ(client->Post(url, httplib::MultipartFormDataItems{{"file", "b", "StoryData.binary", "binary"}})->status,
              403);  // an upload address takes one file
}

TEST_F(BackendServerTest, UploadsThatNoListNamesAreLetGoOnceTheAccountRunsOutOfRoom) {
    const auto mira = SignUp("Mira");
    const std::string kept = Upload(mira, "StoryData.binary", "kept");
    Event(mira.session, "xlq_evt_save_data", {{"version", 0}, {"story", kept}});
    // Counts from 1 because `kept` already takes one place: the account ends exactly at its
    // maximum, and the next request for an address is the first to fail.
    for (int i = 1; i < Accounts::MAX_UPLOADS_PER_ACCOUNT; ++i) ASSERT_NE(Upload(mira, "UserData.binary", "lost"), "");
    EXPECT_EQ(ErrorOf(Post("/v1/upload-url", json::object(), mira.session)), "Too many uploads kept for this account");

    now += 11 * 60 * 1000;  // no backup can still be waiting for them
    // Making room does not need a request of its own: the next upload succeeds once the unnamed
    // ones are old enough.
    EXPECT_NE(Upload(mira, "UserData.binary", "new"), "");
    // The first file is as old as the others, but the saved list names it, so it must survive.
    const auto address = Post("/v1/uploaded-file", {{"uploadId", kept}}, mira.session)["data"]["path"];
    EXPECT_EQ(client->Get(address.get<std::string>())->body, "kept");
}

TEST_F(BackendServerTest, MalformedRequestsAreRefusedAndTheServerGoesOn) {
    const auto mira = SignUp("Mira");
    EXPECT_EQ(ErrorOf(PostText("/v1/register", "{not json")), "The request is not readable");
    EXPECT_EQ(lastStatus, 400);
    // Readable JSON, but a list instead of an object, so it gets the same refusal as broken text.
    EXPECT_EQ(ErrorOf(PostText("/v1/authenticate", "[1,2]")), "The request is not readable");
    // 70 KiB of blanks is no JSON either; the answer names the size, so the limit is applied
    // before the text is parsed.
    EXPECT_EQ(ErrorOf(PostText("/v1/event", std::string(70 * 1024, ' '), mira.session)), "The request is too large");
    EXPECT_EQ(lastStatus, 413);
    // The hero is sent as a string that itself contains JSON, as HERO is, so a bare number is
    // refused.
    EXPECT_EQ(ErrorOf(Event(mira.session, "set_my_hero", {{"data", 5}})), "The hero is not readable");
    EXPECT_EQ(ErrorOf(Event(mira.session, "get_pvp_hero", {{"rank", "high"}})),
              "The event's attributes are not readable");
    EXPECT_EQ(ErrorOf(Event(mira.session, "rm -rf")), "Unknown event");
    EXPECT_EQ(ErrorOf(Event("forged", "getRankInfo")), "need login");
    // Shows that the server still answers after all the refusals above.
    EXPECT_EQ(client->Get("/v1/ping")->status, 200);
}

TEST_F(BackendServerTest, TheFeedbackFormTakesAnAddressAndAText) {
    // Sent as form fields and not as JSON, which is why this test uses the client directly and
    // looks only at the status.
    const httplib::Params good{
        {"email", "mira@example.org"}, {"feedback", "The wolves bite hard"}, {"platform", "Linux"}};
    EXPECT_EQ(client->Post("/feedback", good)->status, 200);
    const httplib::Params noAddress{{"email", "mira"}, {"feedback", "The wolves bite hard"}};
    EXPECT_EQ(client->Post("/feedback", noAddress)->status, 400);
    EXPECT_EQ(client->Post("/feedback", httplib::Params{{"email", "mira@example.org"}})->status, 400);
}

TEST_F(BackendServerTest, AdministrationNeedsTheRightThatOnlyTheOperatorGrants) {
    const auto mira = SignUp("Mira");
    EXPECT_EQ(ErrorOf(Event(mira.session, "changeSeasonStatus", {{"stat", 2}})), "Only an administrator may do this");
    EXPECT_EQ(ErrorOf(Event(mira.session, "resetTimesAttack")), "Only an administrator may do this");
    EXPECT_EQ(lastStatus, 403);

    // Works on the database file and not through a request. It returns false for an account that
    // does not exist.
    EXPECT_FALSE(BackendServer::GrantAdmin(folder / "backend.db", "nobody"));
    EXPECT_TRUE(BackendServer::GrantAdmin(folder / "backend.db", mira.account));
    // The session from before the grant is enough: the right applies without a new login, while
    // the server keeps running.
    EXPECT_EQ(ErrorOf(Event(mira.session, "changeSeasonStatus", {{"stat", 2}})), "");
    // Status 2 is reported back by its name, "end". The 9 below lies outside 0 to 3 and is
    // refused.
    EXPECT_EQ(Event(mira.session, "checkJoinSeason")["data"]["Join"]["stat"], "end");
    EXPECT_EQ(ErrorOf(Event(mira.session, "changeSeasonStatus", {{"stat", 9}})),
              "stat is 0 (open), 1 (close), 2 (end) or 3 (stop)");
}

/// A hero set of the game's own form, as the arena screens send it.
const char* const HERO =
    R"({"heroId":0,"costumeId":0,"defaultWeaponType":0,"listEquipedWeapon":[{"weaponType":0,"weaponId":0,"weaponStar":1,"weaponLevel":3}],"baseStatsLevel":[],"equipedGearData":{}})";

// Adds the steps that arena tests repeat: a player who has joined the season, and a whole battle
// from finding the opponent to reporting the result. Both work through the same events a game
// would send.
class ArenaServerTest : public BackendServerTest {
protected:
    Player Join(const std::string& name) {
        auto player = SignUp(name);
        // Stores the hero before joining, so the player enters the season with one.
        Event(player.session, "set_my_hero", {{"name", name}, {"rank", 0}, {"data", HERO}});
        const auto joined = Event(player.session, "joinSeason");
        EXPECT_EQ(ErrorOf(joined), "");
        return player;
    }
    /// Finds an opponent and reports the battle with it.
    json Battle(const Player& player, const std::string& result) {
        const auto found = Event(player.session, "findCompetitor");
        // Hands the refusal back unchanged, so a caller can tell that no battle was found from a
        // result that was not accepted.
        if (!ErrorOf(found).empty()) return found;
        const std::string name = found["data"]["compertitor"]["name"];
        // The opponent is reported as its name, a caret and a date, and the name has to be the one
        // just handed out.
        return Event(player.session, "sendResult", {{"result", result}, {"competitor", name + "^6/1/2026"}});
    }
};

TEST_F(ArenaServerTest, TellsAGameOlderThanTheOperatorAllowsThatItIsOutdated) {
    const auto mira = SignUp("Mira");
    EXPECT_EQ(Event(mira.session, "checkJoinSeason", {{"version", "Android:0.1"}})["data"]["outdate"], false)
        << "without a setting no game is outdated";

    // The new server opens the same database, so the session from before the restart is still
    // valid in the loop below.
    server.reset();
    oldestArenaVersion = "1.2.10";
    Start();
    // Versions are compared part by part as numbers: 1.2.9 is older than 1.2.10, and 1.10.0 is
    // newer, where a comparison as text would say the opposite. A shorter version works too: 1.2
    // counts as older and 2 as newer. The platform before the colon plays no part.
    const std::vector<std::pair<std::string, bool>> cases{
        {"Android:1.2.9", true},   {"IPhonePlayer:1.1.99", true}, {"Android:1.2", true}, {"Android:1.2.10", false},
        {"Android:1.10.0", false}, {"Android:2", false},          {"", false},  // a game that names no version is let
                                                                                // through
    };
    for (const auto& [version, outdated] : cases) {
        const auto check = Event(mira.session, "checkJoinSeason", {{"version", version}})["data"];
        EXPECT_EQ(check["outdate"], outdated) << version;
        EXPECT_EQ(check["Join"]["stat"], "open") << "the season is told all the same";
    }
}

TEST_F(ArenaServerTest, AJoinedPlayerFindsAGroupOfThirtyFilledWithTrainingRivals) {
    const auto mira = SignUp("Mira");
    const auto check = Event(mira.session, "checkJoinSeason")["data"];
    EXPECT_EQ(check["Join"]["current"], false);
    EXPECT_EQ(check["Join"]["stat"], "open");
    // The entry is left out altogether when no reward waits, so its presence alone is the signal.
    EXPECT_FALSE(check.contains("reward"));
    EXPECT_EQ(ErrorOf(Event(mira.session, "findCompetitor")), "Join the season first");

    Event(mira.session, "set_my_hero", {{"name", "Mira"}, {"rank", 0}, {"data", HERO}});
    const auto info = Event(mira.session, "joinSeason")["data"];
    EXPECT_EQ(info["season"]["stat"], "open");
    EXPECT_EQ(info["season"]["id"], 1);
    EXPECT_EQ(info["info"]["group"], "G1");
    // The battles left; each battle takes one away.
    EXPECT_EQ(info["Times"], 10);
    // The hero must come back as the very text that was sent, not as JSON written anew.
    EXPECT_EQ(info["hero"]["data"], HERO);
    EXPECT_EQ(Event(mira.session, "checkJoinSeason")["data"]["Join"]["current"], true);

    const auto board = Event(mira.session, "getLeaderBoard")["data"]["leaderboard"];
    ASSERT_EQ(board.size(), 30u);
    int rivals = 0;
    for (const auto& row : board) {
        // The player's own row is skipped, which leaves 29 of the 30 for the training rivals.
        if (row["id"] == mira.id) continue;
        EXPECT_TRUE(row["name"].get<std::string>().starts_with("Training Shade ")) << row;
        ++rivals;
    }
    EXPECT_EQ(rivals, 29);

    // A second player takes a rival's place in the same group.
    const auto oren = Join("Oren");
    // Joining a second time is no error and returns the current state; other tests use it to read
    // the battles left.
    EXPECT_EQ(Event(oren.session, "joinSeason")["data"]["info"]["group"], "G1");
    EXPECT_EQ(Event(oren.session, "getLeaderBoard")["data"]["leaderboard"].size(), 30u);
}

TEST_F(ArenaServerTest, AResultCountsOnceAndOnlyForAnOpponentHandedOut) {
    const auto mira = Join("Mira");
    EXPECT_EQ(ErrorOf(Event(mira.session, "sendResult", {{"result", "win"}, {"competitor", "Anyone^6/1/2026"}})),
              "No battle with this opponent was handed out");

    const auto found = Event(mira.session, "findCompetitor")["data"]["compertitor"];
    const std::string name = found["name"];
    const json result{{"result", "win"}, {"competitor", name + "^6/1/2026"}};
    // A report with the wrong name leaves the open battle as it was, since the right report just
    // below still counts.
    EXPECT_EQ(ErrorOf(Event(mira.session, "sendResult", {{"result", "win"}, {"competitor", "Other^6/1/2026"}})),
              "No battle with this opponent was handed out");
    EXPECT_EQ(Event(mira.session, "sendResult", result)["data"], (json{{"bonus", 25}, {"score", 25}, {"strings", 1}}));
    // The first report used up the battle, so the same one cannot score twice.
    EXPECT_EQ(ErrorOf(Event(mira.session, "sendResult", result)), "No battle with this opponent was handed out");

    // The second win in a row brings 26 after 25, making 51. The defeat then takes 10, leaving 41,
    // and sets `strings` back to 0.
    EXPECT_EQ(Battle(mira, "win")["data"], (json{{"bonus", 26}, {"score", 51}, {"strings", 2}}));
    EXPECT_EQ(Battle(mira, "lose")["data"], (json{{"bonus", -10}, {"score", 41}, {"strings", 0}}));
    // Ten less the three battles fought; the refused reports cost nothing.
    EXPECT_EQ(Event(mira.session, "joinSeason")["data"]["Times"], 7);

    const auto history = Event(mira.session, "getPVPHistory")["data"]["history"];
    ASSERT_EQ(history.size(), 3u);
    // The newest battle comes first, so index 2 is the first one fought.
    EXPECT_EQ(history[0]["result"], "lose");
    EXPECT_EQ(history[2]["competitor"], name + "^6/1/2026");
}

TEST_F(ArenaServerTest, SeasonsEndByTheClockPromoteTheTopTenAndRewardOnce) {
    const auto mira = Join("Mira");
    const auto oren = Join("Oren");
    // Ten rounds use up the battles of both players, with Mira winning all of hers and Oren losing
    // all of his.
    for (int battle = 0; battle < 10; ++battle) {
        EXPECT_EQ(ErrorOf(Battle(mira, "win")), "");
        EXPECT_EQ(ErrorOf(Battle(oren, "lose")), "");
    }
    EXPECT_EQ(ErrorOf(Event(mira.session, "findCompetitor")), "No battles left this season");

    now += 5 * DAY_MS;  // Sunday: the season is over
    // No request ends the season; the server finds it over by its clock at the next question.
    const auto check = Event(mira.session, "checkJoinSeason")["data"];
    EXPECT_EQ(check["Join"]["stat"], "end");
    EXPECT_EQ(check["reward"], (json{{"season", 1}, {"rank", 1}, {"reward", 1}, {"previndex", 1}}));
    // Oren has an entry too, but its reward is 0, while Mira's first rank earned 1.
    EXPECT_EQ(Event(oren.session, "checkJoinSeason")["data"]["reward"]["reward"], 0);
    EXPECT_EQ(ErrorOf(Event(mira.session, "findCompetitor")), "The season is over");
    EXPECT_EQ(Event(mira.session, "getRankInfo")["data"]["rank"], (json{{"rank", 1}, {"max", 1}}));

    // Collecting takes the reward away: a second try is refused, and the season check no longer
    // mentions one.
    EXPECT_EQ(ErrorOf(Event(mira.session, "getReward")), "");
    EXPECT_EQ(ErrorOf(Event(mira.session, "getReward")), "No season reward waits");
    EXPECT_FALSE(Event(mira.session, "checkJoinSeason")["data"].contains("reward"));

    now += 1 * DAY_MS;  // Monday: the next season opens, and the player joins it afresh
    // The hero is not sent again. The new season starts with score 0 and a full ten battles,
    // whatever was left of the last one.
    const auto next = Event(mira.session, "joinSeason")["data"];
    EXPECT_EQ(next["season"]["id"], 2);
    EXPECT_EQ(next["season"]["stat"], "open");
    EXPECT_EQ(next["info"]["score"], 0);
    EXPECT_EQ(next["Times"], 10);
}

TEST_F(ArenaServerTest, TheOperatorsAdministratorResetsTheBattlesLeft) {
    const auto mira = Join("Mira");
    Battle(mira, "win");
    BackendServer::GrantAdmin(folder / "backend.db", mira.account);
    EXPECT_EQ(ErrorOf(Event(mira.session, "resetTimesAttack")), "");
    // One battle was fought, so without the reset this would be 9.
    EXPECT_EQ(Event(mira.session, "joinSeason")["data"]["Times"], 10);
}

}  // namespace
