/*
 * Checks how XLQServer turns calls into backend requests, and backend replies into the small JSON
 * answers that the game reads. A test scripts a reply under the request's name, makes the call
 * through Answer(), which steps the frames that delivery takes, and compares the answer or the
 * request that the fake recorded. Season and match requests need a signed-in user, so their tests
 * call LogIn() first. A request with nothing scripted for it is still answered by the fake, as a
 * success without the optional parts.
 */
#include "online/XLQServer.h"

#include <gmock/gmock.h>

#include "data/stats/HeroAttributeSet.h"
#include "online/ServerUser.h"
#include "support/EngineTest.h"
#include "support/FakeBackendService.h"

using namespace Engine;
using nlohmann::json;
using Reply = Services::Backend::Reply;

namespace {

class XLQServerTest : public EngineTest {
protected:
    XLQServerTest() : fake(FakeBackendService::Install()) {
        server = &XLQServer::Instance();
        Step();
    }

    /// Calls `request` with a callback and returns what it answered, after the frames that delivery takes.
    template <class Request>
    std::vector<json> Answers(Request request) {
        // The callback keeps a reference to this local vector, so a request has to answer within
        // the two frames below. Collecting in a vector also shows a callback that ran twice or not
        // at all.
        std::vector<json> answers;
        request([&](const json& answer) { answers.push_back(answer); });
        Step(2);
        return answers;
    }

    json Answer(auto request) {
        auto answers = Answers(request);
        EXPECT_EQ(answers.size(), 1u);
        // The check above does not end the test, so a missing answer becomes null here instead of
        // an index into an empty vector.
        return answers.empty() ? json() : answers[0];
    }

    void LogIn() {
        fake.Script("authenticate", {{{"userId", "u1"}, {"displayName", "Mira"}}, json()});
        // A login also asks for the rank, and a rank reply without "rank" is reported as an error,
        // so this one is scripted too.
        fake.Script("getRankInfo", {{{"rank", {{"rank", 3}, {"max", 5}}}}, json()});
        Answer([&](auto action) { server->RequestLogin("sa1", "token", action); });
        ASSERT_TRUE(server->MyUser());
    }

    FakeBackendService& fake;
    XLQServer* server = nullptr;
};

TEST_F(XLQServerTest, RequestsWithoutASignedInUserAnswerNeedLoginWithoutSending) {
    using Request = std::function<void(XLQServer::ResultAction)>;
    // The arguments carry no meaning: the check for a user comes before they are used.
    const std::vector<Request> requests{
        [&](auto a) { server->FindCompetitorHeroAttribute(a); },
        [&](auto a) { server->CheckJoinSeason(a); },
        [&](auto a) { server->GetSeasonInfo(a); },
        [&](auto a) { server->SendPVPResult(true, "x", a); },
        [&](auto a) { server->GetPVPHistory(a); },
        [&](auto a) { server->GetLeaderBoard(a); },
        [&](auto a) { server->SendGetRewarded(a); },
        [&](auto a) { server->SendChangeSeasonState(1, a); },
        [&](auto a) { server->SendResetTurnAttack(a); },
        [&](auto a) { server->GetCompetitorHeroAttribute(3, a); },
        [&](auto a) { server->SaveMyHeroAttribute(XLQ::HeroAttributeSet{}, a); },
    };
    for (const auto& request : requests) {
        std::vector<json> answers;
        // Called directly and not through Answer(), whose frames would hide an answer that came
        // late.
        request([&](const json& answer) { answers.push_back(answer); });
        ASSERT_EQ(answers.size(), 1u);  // at once, not in a later frame
        EXPECT_EQ(answers[0], (json{{"result", false}, {"message", "need login"}}));
    }
    // Gives a request that was only queued the chance to show up before the list is checked.
    Step(2);
    EXPECT_TRUE(fake.sent.empty());
}

TEST_F(XLQServerTest, SignUpAndLoginNeedTheBackendToBeAvailable) {
    fake.SetAvailable(false);
    // Lets a frame pass so that the change has arrived before the first request.
    Step();
    const json expected{{"result", false}, {"message", "Server not available!"}};
    EXPECT_EQ(Answer([&](auto a) { server->RequestSignUp("sa1", "t", "Mira", "", a); }), expected);
    EXPECT_EQ(Answer([&](auto a) { server->RequestLogin("sa1", "t", a); }), expected);
    EXPECT_TRUE(fake.sent.empty());
}

TEST_F(XLQServerTest, SignUpSendsTheTokenAsPasswordAndReportsErrorsAsJson) {
    EXPECT_EQ(Answer([&](auto a) { server->RequestSignUp("sa1", "tok", "", "a@b.c", a); }),
              (json{{"result", true}, {"message", "register success"}}));
    const auto sent = fake.SentWith("register").at(0).attributes;
    // The empty display name falls back to the account id, and the fourth argument is not sent at
    // all: these three attributes are the whole request.
    EXPECT_EQ(sent, (json{{"displayName", "sa1"}, {"userName", "sa1"}, {"password", "tok"}}));

    fake.Script("register", {json(), {{"message", "The account exists already"}}});
    const auto answer = Answer([&](auto a) { server->RequestSignUp("sa1", "tok", "Mira", "", a); });
    EXPECT_FALSE(answer["result"]);
    // On failure the message is the whole error object as text, so it has to be parsed once more
    // to reach the backend's own words.
    EXPECT_EQ(json::parse(answer["message"].get<std::string>())["message"], "The account exists already");
}

TEST_F(XLQServerTest, LoginAnswersBeforeTheUserIsSetAndListenersSeeTheNewUser) {
    fake.Script("authenticate", {{{"userId", "u1"}, {"displayName", "Mira"}}, json()});
    fake.Script("getRankInfo", {{{"rank", {{"rank", 3}, {"max", 5}}}}, json()});
    std::vector<std::string> order;
    // The listener captures the local `order`, and runs once here because the second login of this
    // test fails.
    server->onActiveUser.Add(this, [&] { order.push_back("active:" + server->MyUser()->name); });
    server->RequestLogin("sa1", "tok", [&](const json& answer) {
        EXPECT_EQ(answer, (json{{"result", true}, {"id", "u1"}, {"message", "login success"}}));
        // The callback runs while MyUser() is still empty. Code that needs the new user has to
        // wait for onActiveUser.
        order.push_back(server->MyUser() ? "user already set" : "answered");
    });
    Step(2);
    EXPECT_THAT(order, testing::ElementsAre("answered", "active:Mira"));
    // One login sends both follow-up requests, for the index of saves and for the rank, once each.
    EXPECT_EQ(fake.CountOf("xlq_evt_load_data"), 1u);
    EXPECT_EQ(fake.CountOf("getRankInfo"), 1u);

    fake.Script("authenticate", {json(), {{"message", "no"}}});
    // The backend's own text, "no", is replaced by a fixed message.
    EXPECT_EQ(Answer([&](auto a) { server->RequestLogin("sa1", "bad", a); }),
              (json{{"result", false}, {"message", "username or password is wrong"}}));
}

TEST_F(XLQServerTest, SignOutKeepsTheKeyTableAndASecondLoginMakesANewUser) {
    LogIn();
    const auto first = server->MyUser();
    server->ClearnUser();
    EXPECT_FALSE(server->MyUser());
    EXPECT_FALSE(server->IsUserLogin());
    LogIn();
    // `first` keeps the old user alive, so the new one cannot be given the same address and the
    // comparison is sound.
    EXPECT_NE(server->MyUser(), first);
    EXPECT_EQ(server->idKeys.size(), 11u);
    EXPECT_EQ(server->idKeys["weapon"], "WeaponDataNew.binary");
}

TEST_F(XLQServerTest, SeasonCheckReadsWhatTheReplyHolds) {
    LogIn();
    // A reply without season data is no failure: it reads as not outdated, and the optional fields
    // are left out instead of being set to null.
    EXPECT_EQ(Answer([&](auto a) { server->CheckJoinSeason(a); }), (json{{"result", true}, {"outdate", false}}));

    fake.Script("checkJoinSeason", {{{"outdate", true},
                                     {"Join", {{"current", true}, {"stat", "open"}, {"time", "1:2"}}},
                                     {"svTime", 1767600000000LL},
                                     {"reward", {{"season", 3}, {"rank", 6}, {"reward", 1}}}},
                                    json()});
    const auto answer = Answer([&](auto a) { server->CheckJoinSeason(a); });
    // The fields inside "Join" move up to the top level, and its "stat" is renamed to "state".
    EXPECT_EQ(answer["outdate"], true);
    EXPECT_EQ(answer["current"], true);
    EXPECT_EQ(answer["state"], "open");
    EXPECT_EQ(answer["time"], "1:2");
    // Far above the 32-bit limit of about 2.1 billion, so the time has to be carried as a 64-bit
    // integer.
    EXPECT_EQ(answer["svTime"].get<std::int64_t>(), 1767600000000LL);
    // Unlike the optional parts at the top level, a field missing inside the reward is filled in
    // as null: the reply had no "previndex".
    EXPECT_EQ(answer["reward"], (json{{"season", 3}, {"rank", 6}, {"reward", 1}, {"previndex", nullptr}}));

    fake.Script("checkJoinSeason", {json(), {{"message", "Season closed"}}});
    EXPECT_EQ(Answer([&](auto a) { server->CheckJoinSeason(a); }),
              (json{{"result", false}, {"message", "Season closed"}}));
}

TEST_F(XLQServerTest, SeasonInfoHasTimesOnlyWithInfo) {
    LogIn();
    fake.Script("joinSeason", {{{"info", {{"score", 40}, {"group", "G1"}}}}, json()});
    auto answer = Answer([&](auto a) { server->GetSeasonInfo(a); });
    // The reply has "info" but no times, which gives 0; the second reply has no "info", and then
    // the key itself is absent.
    EXPECT_EQ(answer["times"], 0);
    EXPECT_EQ(answer["info"], (json{{"score", 40}, {"season", nullptr}, {"group", "G1"}, {"strings", nullptr}}));

    fake.Script("joinSeason", {{{"season", {{"stat", "end"}, {"season", "Season 2"}, {"id", 2}, {"time", "5:9"}}},
                                {"hero", {{"data", "{}"}, {"name", "Mira"}, {"rank", 7}}}},
                               json()});
    answer = Answer([&](auto a) { server->GetSeasonInfo(a); });
    EXPECT_FALSE(answer.contains("times"));
    // Two names change on the way: "stat" becomes "status", and the inner "season" becomes "name".
    EXPECT_EQ(answer["season"], (json{{"status", "end"}, {"name", "Season 2"}, {"id", 2}, {"time", "5:9"}}));
    // The rank arrives as the number 7 and is handed on as text.
    EXPECT_EQ(answer["hero"]["rank"], "7");
}

TEST_F(XLQServerTest, ResultsCarryTheOpponentAndTheLocalDate) {
    LogIn();
    // Name and date are joined by "^". The expected date is a literal, so this relies on the test
    // engine's clock standing on that day.
    EXPECT_EQ(XLQServer::CompetitorText("Shade"), "Shade^5/1/2026");
    fake.Script("sendResult", {{{"bonus", 29}, {"score", 129}}, json()});
    const auto answer = Answer([&](auto a) { server->SendPVPResult(true, "Shade", a); });
    EXPECT_EQ(answer, (json{{"result", true}, {"bonus", 29}, {"score", 129}, {"strings", nullptr}}));
    // The flag true is sent as the word "win", and the opponent goes out with the date attached,
    // not as the bare name that was passed in.
    EXPECT_EQ(fake.SentWith("sendResult").at(0).attributes,
              (json{{"result", "win"}, {"competitor", "Shade^5/1/2026"}}));
}

TEST_F(XLQServerTest, OpponentReplies) {
    LogIn();
    // The key is spelled "compertitor" in the reply, and the server reads it by exactly that
    // spelling. Its fields are lifted to the top level of the answer.
    fake.Script("findCompetitor", {{{"compertitor", {{"name", "Shade"}, {"rank", 4}, {"data", "{}"}}}}, json()});
    EXPECT_EQ(Answer([&](auto a) { server->FindCompetitorHeroAttribute(a); }),
              (json{{"result", true}, {"name", "Shade"}, {"rank", 4}, {"data", "{}"}}));

    // Without "rank" the read fails; the caller still gets one answer, with the plain message
    // "Exception", and the missing field is named only in the logged error.
    fake.Script("findCompetitor", {{{"compertitor", {{"name", "Shade"}}}}, json()});
    EXPECT_EQ(Answer([&](auto a) { server->FindCompetitorHeroAttribute(a); }),
              (json{{"result", false}, {"message", "Exception"}}));
    ExpectError("missing \"rank\"");

    fake.Script("findCompetitor", {json(), {{"code", "x"}}});
    // A backend error gives this fixed text, whatever the error holds.
    EXPECT_EQ(Answer([&](auto a) { server->FindCompetitorHeroAttribute(a); })["message"], "load heroatribute error");
}

TEST_F(XLQServerTest, ListsKeepTheReplysOrder) {
    LogIn();
    EXPECT_EQ(Answer([&](auto a) { server->GetLeaderBoard(a); }),
              (json{{"result", false}, {"message", "Do not contain list"}}));
    fake.Script("getLeaderBoard",
                {{{"leaderboard", json::array({{{"name", "B"}, {"score", 9}}, {{"name", "A"}}})}}, json()});
    const auto board = Answer([&](auto a) { server->GetLeaderBoard(a); });
    ASSERT_EQ(board["list"].size(), 2u);
    EXPECT_EQ(board["list"][0]["name"], "B");
    // The second entry came without a score and is given 0.
    EXPECT_EQ(board["list"][1]["score"], 0);

    EXPECT_EQ(Answer([&](auto a) { server->GetPVPHistory(a); }), (json{{"result", true}, {"hashistory", false}}));
    fake.Script("getPVPHistory",
                {{{"history", json::array({{{"result", "win"}, {"competitor", "S^1/1/2026"}}})}}, json()});
    const auto history = Answer([&](auto a) { server->GetPVPHistory(a); });
    EXPECT_TRUE(history["hashistory"]);
    EXPECT_EQ(history["history"][0]["competitor"], "S^1/1/2026");
}

TEST_F(XLQServerTest, AdministrationCommandsWithoutACallbackStillSend) {
    LogIn();
    // Both calls leave out the callback, so the answer has nowhere to go and must be dropped
    // quietly.
    server->SendChangeSeasonState(2);
    server->SendResetTurnAttack();
    Step(2);
    EXPECT_EQ(fake.SentWith("changeSeasonStatus").at(0).attributes, (json{{"stat", 2}}));
    EXPECT_EQ(fake.CountOf("resetTimesAttack"), 1u);
    fake.Script("changeSeasonStatus", {json(), {{"message", "Only an administrator may do this"}}});
    // The refusal's message is not passed on: the answer holds only the result.
    EXPECT_EQ(Answer([&](auto a) { server->SendChangeSeasonState(1, a); }), (json{{"result", false}}));
}

TEST_F(XLQServerTest, TheVersionTextNamesOnlyPhonePlatforms) {
    EXPECT_EQ(XLQServer::VersionText("Android", "1.0.3"), "Android:1.0.3");
    EXPECT_EQ(XLQServer::VersionText("Linux", "1.0.3"), "");
}

TEST_F(XLQServerTest, TheDataIndexFillsTheUsersIdsByFileName) {
    fake.Script("authenticate", {{{"userId", "u1"}, {"displayName", "Mira"}}, json()});
    // The index comes in numbered parts, each mapping short keys to ids. The key table turns a key
    // into a file name, so "setting" with "s1" ends up under SettingData.binary.
    fake.Script("xlq_evt_load_data",
                {{{"Data0", {{"setting", "s1"}}}, {"Data1", {{"weapon", "w1"}}}, {"Data3", {{"rank", 7}}}}, json()});
    fake.Script("getRankInfo", {json::object(), json()});
    Answer([&](auto a) { server->RequestLogin("sa1", "tok", a); });
    // The index and the rank are asked for only after the login reply, so their answers need
    // frames of their own.
    Step(2);
    const auto user = server->MyUser();
    EXPECT_EQ(user->dataIDs["version"], "");
    EXPECT_EQ(user->dataIDs["SettingData.binary"], "s1");
    EXPECT_EQ(user->dataIDs["WeaponDataNew.binary"], "w1");
    // Looked up with count(), because operator[] would insert the very key whose absence is
    // checked.
    EXPECT_EQ(user->dataIDs.count("StoryData.binary"), 0u);  // Data2 missing: its keys are skipped
    // The index came first with rank 7; the rank reply without "rank" then set both to -1.
    EXPECT_EQ(user->rank, -1);
    EXPECT_EQ(user->highestRank, -1);
    ExpectError("Error get user's rank");
}

}  // namespace
