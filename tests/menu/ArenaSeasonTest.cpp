/*
 * Feeds hand-made JSON replies straight into the arena season manager's completion handlers and
 * checks the state, messages and callbacks that follow. The manager is a singleton, so the rows of
 * a table run in order on one object, and many expected values are ones left behind by an earlier
 * row. The fixture gathers the popups and toasts raised on the way, since some failures show up
 * only there. The later tests turn to the check that decides whether a found opponent may be
 * fought, and to the names, icons, rewards and scores worked out from a rank.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/ComponentTable.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "core/covers/ScreenCover.h"
#include "data/DataManager.h"
#include "online/arena/OpponentLoadoutCheck.h"
#include "online/arena/PvpDataManager.h"
#include "online/arena/PvpRankingConfig.h"
#include "support/EngineTest.h"

using nlohmann::json;
using XLQ::HeroAttributeSet;
using XLQ::Online::PvpDataManager;
using XLQ::Online::PvpRankingConfig;

namespace {

class ArenaSeason : public EngineTest {
protected:
    ArenaSeason() : EngineTest(App::ComponentTable()) {
        // Popups are kept as one "title: text" string, so a test can match the whole message, such
        // as "Error: Opponent Data Error. Please try again". The third argument is ignored.
        ScreenCover::onShowNotify.Add(this, [this](const std::string& title, const std::string& text, const auto&) {
            notices.push_back(title + ": " + text);
        });
        ScreenCover::onShowToast.Add(this, [this](const std::string& text) { toasts.push_back(text); });
    }

    static PvpDataManager& Season() { return PvpDataManager::Instance(); }
    static const PvpRankingConfig& Ranks() { return *ConfigAssetRegistry::PvpRankingConfig(); }

    std::vector<std::string> notices, toasts;
};

// Row order matters here. The first reply sets the times to 1000 and 2000, and the later rows
// expect those same numbers because their replies carry no usable time. Joined and reward do not
// carry over in this way: a reply that lacks them turns them off.
TEST_F(ArenaSeason, SeasonCheckReadsJoinTimesAndTheWaitingReward) {
    const struct {
        json reply;
        bool joined, reward;
        // Compared only in rows that expect a reward, so the 0 or 4 in the others is filler. A
        // reward value of -2 means nothing is waiting, while -1 still counts as a reward. The row
        // without "previndex" expects 30, the one with "previndex" 4 expects 4.
        int rewardIndex;
        std::int64_t start, end;
    } cases[] = {
        {{{"result", true}, {"current", true}, {"state", "open"}, {"time", "1000:2000"}}, true, false, 0, 1000, 2000},
        // A time without exactly one colon leaves both times as they were.
        {{{"result", true}, {"current", false}, {"state", "open"}, {"time", "5:6:7"}}, false, false, 0, 1000, 2000},
        {{{"result", true}, {"current", true}, {"state", "open"}, {"time", "12"}}, true, false, 0, 1000, 2000},
        {{{"result", true}, {"reward", {{"season", 3}, {"rank", 7}, {"reward", -2}}}}, false, false, 0, 1000, 2000},
        {{{"result", true}, {"reward", {{"season", 3}, {"rank", 7}, {"reward", -1}}}}, false, true, 30, 1000, 2000},
        {{{"result", true}, {"reward", {{"season", 3}, {"rank", 7}, {"reward", 2}, {"previndex", 4}}}},
         false,
         true,
         4,
         1000,
         2000},
        {{{"result", false}, {"message", "down"}}, false, false, 4, 1000, 2000},
    };
    for (const auto& each : cases) {
        Season().OnCheckSeasonCompleted(each.reply);
        EXPECT_EQ(Season().HasJoinedCurrentSeason(), each.joined) << each.reply.dump();
        EXPECT_EQ(Season().HasSeasonReward(), each.reward) << each.reply.dump();
        if (each.reward) {
            EXPECT_EQ(Season().RewardSeasonRankIndex(), each.rewardIndex) << each.reply.dump();
        }
        EXPECT_EQ(Season().SsTimeStart(), each.start) << each.reply.dump();
        EXPECT_EQ(Season().SsTimeEnd(), each.end) << each.reply.dump();
    }
    // The whole table raises exactly one toast, from the last row. Replies that succeed but hold a
    // malformed time stay silent.
    EXPECT_THAT(toasts, testing::ElementsAre("Failed to Get season info"));

    Season().OnCheckSeasonCompleted(
        json{{"result", true}, {"outdate", true}, {"current", true}, {"state", "open"}, {"time", "1:2"}});
    // The reply also says the season is joined and gives a good time, so a handler that read past
    // the outdated flag would report joined as true.
    EXPECT_TRUE(Season().IsClientOutDate());
    EXPECT_FALSE(Season().HasJoinedCurrentSeason()) << "an outdated client reads nothing more";
}

// The status decides what is read. An open season takes score, streak and battles; a closed one
// here has only a score; an ended one gives no battles although its reply says 9. Score and streak
// missing from a reply fall back to 0 and do not keep the previous row's values.
TEST_F(ArenaSeason, SeasonInfoSetsStatusScoreAndBattlesByStatus) {
    const struct {
        json reply;
        bool hasInfo;
        std::string status;
        int score, streak, battles;
    } cases[] = {
        {{{"result", true},
          {"season", {{"status", "open"}, {"id", 4}, {"time", "10:20"}}},
          {"info", {{"score", 130}, {"strings", 2}}},
          {"times", 5}},
         true,
         "open",
         130,
         2,
         5},
        {{{"result", true}, {"season", {{"status", "close"}, {"id", 4}}}, {"info", {{"score", 7}}}},
         true,
         "close",
         7,
         0,
         0},
        {{{"result", true}, {"season", {{"status", "end"}, {"id", 4}}}, {"times", 9}}, true, "end", 0, 0, 0},
        {{{"result", true}}, false, "end", 0, 0, 0},
    };
    for (const auto& each : cases) {
        Season().OnGetSeasonInfo(each.reply);
        EXPECT_EQ(Season().HasSeasonInfo(), each.hasInfo) << each.reply.dump();
        EXPECT_EQ(Season().CurrentSeasonStatus(), each.status) << each.reply.dump();
        EXPECT_EQ(Season().Score(), each.score) << each.reply.dump();
        EXPECT_EQ(Season().WinStreak(), each.streak) << each.reply.dump();
        EXPECT_EQ(Season().PvpBattleTurn(), each.battles) << each.reply.dump();
    }
    // The last row had no season at all, yet the id stays 4 and the end time stays 20, which came
    // from "10:20" in the first row. Only the has-info flag is cleared.
    EXPECT_EQ(Season().CurrentSeasonId(), 4);
    EXPECT_EQ(Season().SsTimeEnd(), 20);

    Season().OnGetSeasonInfo(json{{"result", false}, {"message", "down"}});
    EXPECT_FALSE(Season().HasSeasonInfo());
    // A failed info reply raises a popup, unlike the failed season check above, which raises a
    // toast.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_THAT(notices[0], testing::StartsWith("Error: "));
}

TEST_F(ArenaSeason, ServerTimeRunsOnFromWhenItCame) {
    // Times are in milliseconds while RunFor takes seconds: 5,000,000 plus 3 seconds gives
    // 5,003,000. The margin of 50 ms leaves room for the run being made of whole frames.
    Season().OnGetSeasonInfo(json{{"result", true}, {"svTime", 5'000'000}});
    EXPECT_EQ(Season().ServerTime(), 5'000'000);
    EXPECT_EQ(Season().CurrentServerTime(), 5'000'000);
    RunFor(3);
    EXPECT_NEAR(static_cast<double>(Season().CurrentServerTime()), 5'003'000, 50);
    // A reply without a server time does not leave the old one to be counted from.
    Season().OnCheckSeasonCompleted(json{{"result", true}});
    // -1 stands for "no server time known". The current time then has to come from the device
    // clock.
    EXPECT_EQ(Season().ServerTime(), -1);
    const auto deviceNow =
        std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::sys_days(std::chrono::year(2026) / 1 / 5).time_since_epoch() + std::chrono::hours(9))
            .count();
    // The margin of 10,000 ms takes in the seconds this test has already run since the clock's
    // starting moment.
    EXPECT_NEAR(static_cast<double>(Season().CurrentServerTime()), static_cast<double>(deviceNow), 10'000);
}

TEST_F(ArenaSeason, LeaderboardTakesExactlyTheRowsItGotAndKeepsThemOnFailure) {
    int called = 0;
    // Builds rows with falling scores, 100, 99, 98 and so on, with ids u0, u1, u2. They share one
    // name on purpose, so a lookup by name would hit the wrong row.
    const auto rows = [](int count) {
        json list = json::array();
        for (int i = 0; i < count; ++i)
            list.push_back({{"score", 100 - i}, {"id", "u" + std::to_string(i)}, {"name", "Same name"}});
        return list;
    };
    Season().OnGetLeaderboard(json{{"result", true}, {"list", rows(12)}}, [&] { ++called; });
    EXPECT_EQ(Season().LeaderBoard().size(), 12u);
    // A shorter list after a longer one shows that rows are replaced: 12 then 3 must leave 3,
    // neither 15 nor nine stale rows at the end.
    Season().OnGetLeaderboard(json{{"result", true}, {"list", rows(3)}}, [&] { ++called; });
    EXPECT_EQ(Season().LeaderBoard().size(), 3u);
    Season().OnGetLeaderboard(json{{"result", false}, {"message", "Do not contain list"}}, [&] { ++called; });
    EXPECT_EQ(Season().LeaderBoard().size(), 3u);
    // The callback runs after the failed reply too, so a caller waiting on it is not left hanging.
    EXPECT_EQ(called, 3);

    // Two rows share a name; only the one with the player's id moves.
    const int rank = Season().LocalUpdateNewPlayerRank(25, "u2", 7);
    // u2 had 98 points, and 98 + 25 = 123 beats the leader's 100, so its row moves to the front.
    // The returned rank is the 7 passed in, not the row's place on the board.
    EXPECT_EQ(rank, 7);
    ASSERT_EQ(Season().LeaderBoard().size(), 3u);
    EXPECT_EQ(Season().LeaderBoard()[0].id, "u2");
    EXPECT_EQ(Season().LeaderBoard()[0].score, 123);
    EXPECT_EQ(Season().LeaderBoard()[1].score, 100);
    // An id that is not on the board with a rank of -1 gives 0, so the caller does not get a
    // negative rank back.
    EXPECT_EQ(Season().LocalUpdateNewPlayerRank(-10, "nobody", -1), 0);
}

TEST_F(ArenaSeason, ClaimingClearsTheWaitingRewardOnlyOnSuccess) {
    // A reward value of 0 is a waiting reward too.
    Season().OnCheckSeasonCompleted(json{{"result", true}, {"reward", {{"season", 1}, {"rank", 3}, {"reward", 0}}}});
    ASSERT_TRUE(Season().HasSeasonReward());
    std::vector<bool> answers;
    // After a refusal the reward stays in place, so the player can claim again. The callback hears
    // the outcome in both cases.
    Season().OnClaimSeasonReward(json{{"result", false}, {"message", "no"}}, [&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(Season().HasSeasonReward());
    Season().OnClaimSeasonReward(json{{"result", true}, {"message", "ok"}}, [&](bool ok) { answers.push_back(ok); });
    EXPECT_FALSE(Season().HasSeasonReward());
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

// The player's own loadout serves as an opponent that passes the check. It is returned by value,
// so a case can alter its copy without touching the next one.
HeroAttributeSet GoodLoadout() {
    return XLQ::Data::DataManager::Instance().GetPlayerHeroAttributeSet(-1);
}

TEST_F(ArenaSeason, AFoundOpponentIsFoughtOnlyWhenItsLoadoutHolds) {
    Season().OnGetSeasonInfo(
        json{{"result", true}, {"season", {{"status", "open"}}}, {"info", json::object()}, {"times", 3}});
    // Returns the list of answers and not a single bool, to tell a callback that said false from
    // one that never ran.
    const auto find = [&](const std::string& data) {
        std::vector<bool> answers;
        Season().OnFindOpponent(json{{"result", true}, {"name", "Rin"}, {"rank", 7}, {"data", data}},
                                [&](bool ok) { answers.push_back(ok); });
        return answers;
    };
    EXPECT_THAT(find(GoodLoadout().ToJson()), testing::ElementsAre(true));
    EXPECT_EQ(Season().PvpBattleTurn(), 2) << "a found opponent uses a battle";
    EXPECT_EQ(Season().OpponentName(), "Rin");
    // The rank arrives as the number 7 and is held as text.
    EXPECT_EQ(Season().OpponentRank(), "7");
    // The opponent is also written to the shared gameplay config, so the name and loadout must
    // match there as well as in the manager.
    EXPECT_EQ(ConfigAssetRegistry::GameplayConfig()->OppentName(), "Rin");
    EXPECT_EQ(ConfigAssetRegistry::GameplayConfig()->OpponentHeroAttributeSet().heroId, GoodLoadout().heroId);

    // Text that is not JSON and JSON without a loadout end the same way: a popup, no callback and
    // no battle spent.
    EXPECT_THAT(find("not a loadout"), testing::IsEmpty());
    EXPECT_THAT(find("{}"), testing::IsEmpty());
    EXPECT_EQ(Season().PvpBattleTurn(), 2) << "unreadable data costs no battle";
    EXPECT_THAT(notices, testing::Each(testing::Eq("Error: Opponent Data Error. Please try again")));
    // The count is needed because Each also passes on an empty list. Two bad replies make two
    // popups.
    EXPECT_EQ(notices.size(), 2u);

    std::vector<bool> answers;
    // A search the server turns down does call back, with false, and costs no battle either.
    Season().OnFindOpponent(json{{"result", false}, {"message", "none"}}, [&](bool ok) { answers.push_back(ok); });
    EXPECT_THAT(answers, testing::ElementsAre(false));
    EXPECT_EQ(Season().PvpBattleTurn(), 2);
}

TEST_F(ArenaSeason, AnOpponentLoadoutOutsideTheCataloguesIsRefused) {
    using Mutation = void (*)(HeroAttributeSet&);
    // Each case breaks one rule in a loadout that otherwise passes, so a refusal points to that
    // rule. The changes capture nothing, which lets them be stored as plain function pointers.
    const struct {
        const char* what;
        Mutation change;
    } cases[] = {
        {"unknown hero", [](HeroAttributeSet& set) { set.heroId = 7; }},
        {"negative hero", [](HeroAttributeSet& set) { set.heroId = -1; }},
        {"unknown costume", [](HeroAttributeSet& set) { set.costumeId = 999; }},
        {"no weapon", [](HeroAttributeSet& set) { set.listEquipedWeapon.clear(); }},
        {"unknown weapon", [](HeroAttributeSet& set) { set.listEquipedWeapon[0].weaponId = 999; }},
        {"weapon of another hero",
         [](HeroAttributeSet& set) {
             // Both types are changed together. With only the first, the weapon would no longer
             // match the one in hand and the case would repeat "weapon not in hand".
             set.listEquipedWeapon[0].weaponType = WeaponType::Claw;
             set.defaultWeaponType = WeaponType::Claw;
         }},
        {"weapon not in hand", [](HeroAttributeSet& set) { set.defaultWeaponType = WeaponType::TSwords; }},
        {"weapon level", [](HeroAttributeSet& set) { set.listEquipedWeapon[0].weaponLevel = 5000; }},
        {"weapon star", [](HeroAttributeSet& set) { set.listEquipedWeapon[0].weaponStar = -3; }},
        {"property level",
         [](HeroAttributeSet& set) {
             set.baseStatsLevel.push_back({BaseStatProperty::HP, 2'000'000});
         }},
        {"negative property",
         [](HeroAttributeSet& set) {
             set.baseStatsLevel.push_back({BaseStatProperty::Attack, -5});
         }},
        {"unknown gear",
         [](HeroAttributeSet& set) {
             set.equipedGearData.push_back(
                 {XLQ::Data::GearType::Helmet, std::make_shared<XLQ::Data::GearItemData>(1199)});
         }},
        {"gear in the wrong slot",
         [](HeroAttributeSet& set) {
             // 1101 is accepted as a helmet at the end of this test, so only the slot is wrong
             // here.
             set.equipedGearData.push_back(
                 {XLQ::Data::GearType::Ring, std::make_shared<XLQ::Data::GearItemData>(1101)});
         }},
        {"gear level",
         [](HeroAttributeSet& set) {
             // Id and slot are good, which leaves the level of 900 as the reason for the refusal.
             auto gear = std::make_shared<XLQ::Data::GearItemData>(1101);
             gear->level = 900;
             set.equipedGearData.push_back({XLQ::Data::GearType::Helmet, gear});
         }},
    };
    // An empty string means accepted. If the unchanged loadout failed, the cases below would pass
    // for the wrong reason, so the test stops here.
    ASSERT_EQ(XLQ::Online::CheckOpponentLoadout(GoodLoadout()), "");
    for (const auto& [what, change] : cases) {
        auto set = GoodLoadout();
        change(set);
        EXPECT_NE(XLQ::Online::CheckOpponentLoadout(set), "") << what;
        // And over the wire, where it matters: the battle does not start.
        bool started = false;
        Season().OnFindOpponent(json{{"result", true}, {"name", "X"}, {"rank", 1}, {"data", set.ToJson()}},
                                [&](bool ok) { started = ok; });
        // Stays false whether the callback answers false or never runs; either way no battle
        // begins.
        EXPECT_FALSE(started) << what;
    }
    auto fine = GoodLoadout();
    fine.equipedGearData.push_back({XLQ::Data::GearType::Helmet, std::make_shared<XLQ::Data::GearItemData>(1101)});
    EXPECT_EQ(XLQ::Online::CheckOpponentLoadout(fine), "") << "real gear in its slot is fine";
}

// Five ranks make a tier. Rank 7 is 7 / 5 = tier 1, Silver, with remainder 2, hence numeral III
// and sub-rank 3. Rank 25 lands in tier 5, which has no name, so the number itself is shown. For
// -1 the sub-rank is 0 and the numeral falls back to I.
TEST_F(ArenaSeason, RanksReadAsTierAndNumeral) {
    const struct {
        int rankId;
        const char* name;
        int subRank;
    } cases[] = {{0, "Bronze I", 1},     {7, "Silver III", 3}, {13, "Gold IV", 4},
                 {24, "Challenge V", 5}, {-1, "Bronze I", 0},  {25, "5 I", 1}};
    for (const auto& [rankId, name, subRank] : cases) {
        EXPECT_EQ(PvpRankingConfig::GetFullRankName(rankId), name) << rankId;
        EXPECT_EQ(PvpRankingConfig::GetSubRankLevelInTier(rankId), subRank) << rankId;
    }
    // Integer division rounds toward zero, so -1 / 5 is 0 and not -1.
    EXPECT_EQ(Ranks().GetRankIcon(-1).Name(), Ranks().GetRankIcon(0).Name()) << "-1 falls in tier 0";
    // A tier past the last one gets a placeholder icon, so the lookup does not run off the end.
    EXPECT_EQ(Ranks().GetRankIcon(25).Name(), "icons/ranks/none");
    EXPECT_EQ(Ranks().GetRankIcon(24).Name(), "icons/ranks/challenge");
}

TEST_F(ArenaSeason, RewardsAndScoresFollowTheirFormulas) {
    EXPECT_EQ(Ranks().GetPvpNewRankingReward(0).Value(), 16);
    EXPECT_EQ(Ranks().GetPvpNewRankingReward(12).Value(), 54);
    EXPECT_EQ(Ranks().GetPvpNewRankingReward(24).Value(), 100);
    // For last rank 12, places that are zero, negative or as far down as 21 get the lowest amount
    // listed, 3. The final row shows that the amount depends on the last rank as well as the
    // place.
    const struct {
        int lastRank, place, amount;
    } cases[] = {{12, 3, 15}, {12, 7, 9}, {12, 0, 3}, {12, 15, 6}, {12, 21, 3}, {12, -4, 3}, {0, 1, 5}};
    for (const auto& [lastRank, place, amount] : cases)
        EXPECT_EQ(Ranks().GetPvpLatSeasonRankingReward(lastRank, place).Value(), amount) << place;
    EXPECT_EQ(Ranks().GetPvpLatSeasonRankingReward(12, 3).AssetId(), ResourceConfig::GEM_ID);
    EXPECT_EQ(PvpRankingConfig::GetBonusScoreFromWinStreak(4), 29);
    // The penalty already carries its minus sign, so it is added to a score, not subtracted.
    EXPECT_EQ(PvpRankingConfig::GetMinusScore(), -10);
}

}  // namespace
