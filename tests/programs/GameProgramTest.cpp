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

TEST_F(GameProgramTest, APlayerClicksPlaySkipsTheMovieAndRunsIntoTheFirstStage) {
    // Real mouse and key events on the real window. A busy machine runs the game slowly, so the script presses Play
    // and the skip key until the title has handed over, and then waits for the stage.
    WriteFile("session", R"(
        ALSOFT_DRIVERS=none ASAN_OPTIONS=detect_leaks=0 lanternfall --data data 2>log &
        window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Lanternfall$' | head -n 1)
        for try in $(seq 30); do
            grep -q 'hands over' log && break
            xdotool mousemove --window "$window" 640 426 click 1
            sleep 1
            xdotool key --window "$window" Escape
            sleep 1
        done
        for try in $(seq 120); do grep -q 'begins' log && break; sleep 0.5; done
        sleep 2
        xdotool keydown --window "$window" d
        sleep 1
        xdotool keyup --window "$window" d
        xdotool key --window "$window" j
        sleep 1
        kill -TERM $! && wait $!
        status=$?
        cat log
        exit $status
    )");
    const Outcome outcome = Run("xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24' sh session 2>&1");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    EXPECT_THAT(outcome.output, HasSubstr("Story stage 1-1 begins"));
    EXPECT_THAT(outcome.output, testing::Not(HasSubstr("error:"))) << outcome.output;
}
