#include <fmt/format.h>

#include "ProgramTest.h"

namespace {

/// From the menu into the second stage, whose stars of the first open it.
constexpr std::string_view INTO_STAGE_TWO = R"drive(until text "Adventure"
tap "Story"
expect text "3/36"
tap "Chapter 1"
tap "MenuRoot/StoryModePanel/Stages/Map/Grid/Stage 2"
expect text "Stage 1-2"
expect no text "Win the previous stage first"
tap "Play"
until scene Gameplay 10
)drive";

class MainRoad : public ProgramTest {
protected:
    Outcome Drive(std::string_view script) const {
        WriteFile("script", script);
        return Run("lanternfall-drive --data data script");
    }
};

// A new player's first minutes, by keys and taps alone: the title, the intro movie skipped, the first stage played
// for all three stars, its victory panel, back to the menu and on into the second stage. The next start of the game
// finds the stars kept and the second stage open.
TEST_F(MainRoad, FirstStageToSecondAndBack) {
    const Outcome first = Drive(fmt::format(R"drive(until text "Play"
tap "Play"
until text "Skip"
tap "Skip"
until scene Gameplay 5
route {}/1-01.route
expect text "Victory"
expect stars 3
tap Stage/Hud/AdventureVictoryView/Panel/Buttons/Menu
until scene Main 10
{}until state Idle 20
expect text "Kills"
)drive",
                                            LANTERNFALL_ROUTES, INTO_STAGE_TWO));
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_THAT(first.errors, testing::HasSubstr("stage 1-1 won in"));

    // No movie the second time: the title goes to the menu.
    const Outcome again = Drive(fmt::format(R"drive(until text "Play"
tap "Play"
until scene Main 10
{})drive",
                                            INTO_STAGE_TWO));
    EXPECT_EQ(again.status, 0) << again.errors;
}

}  // namespace
