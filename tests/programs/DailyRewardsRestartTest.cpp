#include "ProgramTest.h"

namespace {

class DailyRewardsRestart : public ProgramTest {
protected:
    Outcome Drive(std::string_view script) const {
        WriteFile("script", script);
        return Run("lanternfall-drive --data data script");
    }
};

// A player claims the login day and the quest step that it counts for, by taps alone; the next start of the game
// finds both claimed and turns a second claim down.
TEST_F(DailyRewardsRestart, ClaimsOutliveARestart) {
    const Outcome claim = Drive(R"drive(wait 1
scene Main
until text "Adventure"
tap MenuRoot/MainMenu/Daily/Login
tap "Claim day 1"
tap "领取"
tap MenuRoot/MainMenu/Daily/Quests
tap MenuRoot/DailyQuestPanel/Panel/Daily/List/Viewport/Content/ClaimVideoReward/Claim
tap "领取"
expect text "Claim quest rewards (1/3)"
)drive");
    ASSERT_EQ(claim.status, 0) << claim.errors;

    const Outcome again = Drive(R"drive(wait 1
scene Main
until text "Adventure"
tap MenuRoot/MainMenu/Daily/Login
expect text "Claimed"
expect text "Come back tomorrow"
tap MenuRoot/DailyLoginPanel/Panel/Days/Day1
until text "There is no daily reward at the moment" 1
tap MenuRoot/DailyLoginPanel/Panel/Close
tap MenuRoot/MainMenu/Daily/Quests
expect text "Claim quest rewards (1/3)"
expect text "(1/36)"
expect no button MenuRoot/DailyQuestPanel/Panel/Daily/List/Viewport/Content/ClaimVideoReward/Claim
)drive");
    EXPECT_EQ(again.status, 0) << again.errors;
}

}  // namespace
