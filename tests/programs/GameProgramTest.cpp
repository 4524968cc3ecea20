#include "ProgramTest.h"

using testing::HasSubstr;

using GameProgramTest = ProgramTest;

TEST_F(GameProgramTest, WithoutADisplayItSaysSoInOneLine) {
    const Outcome outcome = Run("lanternfall --data data");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, testing::MatchesRegex("[^\n]*no display[^\n]*\n"));
}

TEST_F(GameProgramTest, HelpAndVersionNeedNoDisplay) {
    const Outcome outcome = Run("lanternfall --version && lanternfall --help");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, testing::ContainsRegex("^Lanternfall [0-9]+\\.[0-9]+\\.[0-9]+\n.*--data DIR"));
}

TEST_F(GameProgramTest, ItRunsInAWindowWithoutASoundDeviceAndQuitsCleanly) {
    // The graphics drivers leak, and are not ours to mend.
    WriteFile("session", R"(
        ALSOFT_DRIVERS=none ASAN_OPTIONS=detect_leaks=0 lanternfall --data data &
        timeout 60 xdotool search --sync --onlyvisible --name '^Lanternfall$'
        sleep 1
        kill -TERM $! && wait $!
    )");
    const Outcome outcome = Run("xvfb-run --auto-servernum sh session 2>&1");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("no sound device"));
}
