#include <fmt/format.h>

#include <filesystem>
#include <random>
#include <regex>

#include "ProgramTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class KillRestart : public ProgramTest {
protected:
    Outcome Drive(std::string_view script) const {
        WriteFile("script", script);
        return Run("lanternfall-drive --data data script");
    }

    /// Plays `script` on the given day of a month and kills the game without warning after `seconds`, if it has
    /// not ended by then.
    void PlayAndKill(std::string_view script, int day, double seconds) const {
        WriteFile("play", script);
        Run(fmt::format(
            "timeout -s KILL {:.2f} lanternfall-drive --data data --clock 2027-03-{:02}T09:00:00 play; true", seconds,
            day));
    }

    /// The pieces in the bag, as the gear screen counts them.
    static int BagCount(const std::string& dump) {
        std::smatch count;
        if (!std::regex_search(dump, count, std::regex(R"re("(\d+)/24")re"))) return -1;
        return std::stoi(count[1]);
    }
};

// On a new day, purchases of the market, whose offers are drawn afresh, and of the exchange, then a stage won.
constexpr std::string_view ROUND = R"drive(scene Main
until text "Adventure"
clock +86400
wait 1.5
tap "Market"
tap MenuRoot/ShopItemPanel/Grid/Slot1/Buy
tap "Yes"
tap MenuRoot/ShopItemPanel/Grid/Slot2/Buy
tap "Yes"
tap MenuRoot/EntryTopBar/Counters/Gems
tap MenuRoot/ShopPanel/GemPage/Small/Buy
tap "Yes"
until text "购买成功！"
press Escape
press Escape
tap "Story"
tap "Chapter 1"
tap "MenuRoot/StoryModePanel/Stages/Map/Grid/Stage 1"
tap "Play"
until scene Gameplay 10
route {0}/1-01.route
expect result won
tap Stage/Hud/AdventureVictoryView/Panel/Buttons/Menu
until scene Main 10
until text "Stage 1-1"
press Escape
press Escape
until text "Adventure"
)drive";

constexpr std::string_view LOOK = R"drive(wait 1
scene Main
until text "Adventure"
dump
tap "Gear"
until text "All gear"
dump
)drive";

// The game is killed at random moments while it buys and wins; each next start loads every save without a complaint,
// and finds no currency below nothing and not one piece of gear lost from the bag.
TEST_F(KillRestart, AKilledGameLosesAtMostTheActionUnderWay) {
    const Outcome late = Drive(R"drive(grant passed 1 4
grant asset 1 50000
grant asset 2 400
grant gear 1201 1
grant gear 2201 2
grant gear 1101 3
grant gear 2601 4
scene Main
until text "Adventure"
)drive");
    ASSERT_EQ(late.status, 0) << late.errors;
    const Outcome first = Drive(LOOK);
    ASSERT_EQ(first.status, 0) << first.errors;
    const int bag = BagCount(first.output);
    ASSERT_EQ(bag, 4) << first.output;

    const std::string rounds = fmt::format(ROUND, LANTERNFALL_ROUTES) + fmt::format(ROUND, LANTERNFALL_ROUTES);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> moment(0.05, 1.0);
    for (int kill = 0; kill < 12; ++kill) {
        const double seconds = moment(random);
        PlayAndKill(rounds, 1 + 3 * kill, seconds);
        const Outcome look = Drive(LOOK);
        ASSERT_EQ(look.status, 0) << "killed after " << seconds << " s: " << look.errors;
        EXPECT_THAT(look.output, Not(HasSubstr("\"-"))) << "killed after " << seconds << " s";
        EXPECT_GE(BagCount(look.output), bag) << "killed after " << seconds << " s: " << look.output;
        for (const auto& file : std::filesystem::directory_iterator(folder / "data"))
            EXPECT_THAT(file.path().filename().string(), Not(HasSubstr("unreadable")));
    }
}

}  // namespace
