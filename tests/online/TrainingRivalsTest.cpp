/*
 * Checks the training rivals that the backend puts into a new season group, by running Accounts in
 * process and then reading the entries table directly. JoinedSeason takes a player through login,
 * registration, sign-in and joining in its constructor. The loadouts are parsed with the game's
 * own HeroAttributeSet, so one that the game could not read fails here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "data/stats/HeroAttributeSet.h"
#include "services/backend/server/Accounts.h"

using namespace Services::Backend;

namespace {

/// A backend of its own in a new folder, where one player, with `hero` stored when given, joins the season: the
/// group that this makes is filled with training rivals.
class JoinedSeason {
public:
    // The random token keeps the folders of tests that run at the same time apart.
    explicit JoinedSeason(const std::optional<Json>& hero = std::nullopt)
        : folder(std::filesystem::temp_directory_path() / ("rivals-" + RandomToken(6))) {
        std::filesystem::create_directories(folder);
        ServerOptions options;
        options.database = folder / "backend.db";
        options.lightPassphraseHashing = true;
        // Local to the constructor, so it is gone before Rivals() opens the same database.
        Accounts accounts(options);
        const auto social = accounts.SocialLogin({{"name", "Mira"}, {"passphrase", "moth lantern"}}).body["data"];
        accounts.Register({{"userName", social["userid"]}, {"password", social["token"]}});
        const std::string session =
            accounts.Authenticate({{"userName", social["userid"]}, {"password", social["token"]}})
                .body["data"]["session"];
        // Has to come before joining, because joining makes the group and the rivals are measured
        // by the hero stored at that moment. The hero travels as JSON text inside the attributes,
        // not as an object.
        if (hero) accounts.Event(session, {{"eventKey", "set_my_hero"}, {"attributes", {{"data", hero->dump()}}}});
        accounts.Event(session, {{"eventKey", "joinSeason"}});
    }
    ~JoinedSeason() { std::filesystem::remove_all(folder); }

    /// Name and loadout of each rival.
    std::vector<std::vector<DbValue>> Rivals() const {
        return Database(folder / "backend.db").Query("SELECT name, hero FROM entries WHERE rival = 1");
    }

private:
    std::filesystem::path folder;
};

}  // namespace

TEST(TrainingRivals, FillAGroupWithLoadoutsThatTheGameCanSpawn) {
    // The rows are returned by value and so outlive the temporary, whose destructor removes the
    // folder at the end of this statement.
    const auto rivals = JoinedSeason().Rivals();
    ASSERT_EQ(rivals.size(), 29u);
    for (const auto& row : rivals) {
        EXPECT_TRUE(AsText(row[0]).starts_with("Training Shade ")) << AsText(row[0]);
        const auto set = XLQ::HeroAttributeSet::FromJson(AsText(row[1]));
        ASSERT_TRUE(set) << AsText(row[1]);
        EXPECT_TRUE(set->heroId == 0 || set->heroId == 1);
        ASSERT_EQ(set->listEquipedWeapon.size(), 1u);
        EXPECT_EQ(set->listEquipedWeapon[0].weaponType, set->defaultWeaponType);
        EXPECT_LE(set->listEquipedWeapon[0].weaponStar, 4);
        EXPECT_LE(set->listEquipedWeapon[0].weaponLevel, 20);
    }
}

TEST(TrainingRivals, ANewGroupsRivalsAreAboutAsTrainedAsThePlayerWhoseJoiningMakesIt) {
    const struct {
        int playerLevel, lowest, highest;  // property levels, the rivals' from lowest to highest
    } cases[] = {{2, 0, 7}, {10, 6, 15}, {20, 14, 19}};
    // A player at 10 gets rivals from 6 to 15, on both sides; one at 20 gets 14 to 19, all below.
    for (const auto& [playerLevel, lowest, highest] : cases) {
        Json levels = Json::array();
        // All six properties share one level, so their mean is that level as well.
        for (int property = 0; property < 6; ++property)
            levels.push_back({{"baseStatProperty", property}, {"level", playerLevel}});
        const auto rivals = JoinedSeason(Json{{"heroId", 0}, {"baseStatsLevel", levels}}).Rivals();
        ASSERT_EQ(rivals.size(), 29u);
        for (const auto& row : rivals) {
            const auto set = XLQ::HeroAttributeSet::FromJson(AsText(row[1]));
            ASSERT_TRUE(set);
            for (const auto& level : set->baseStatsLevel) {
                EXPECT_GE(level.level, lowest) << "a player at " << playerLevel;
                EXPECT_LE(level.level, highest) << "a player at " << playerLevel;
            }
        }
    }
}
