/*
 * Runs the benchmark on a virtual display and checks the JSON it prints: nine named figures must
 * be there as numbers, and a few must stand in a plausible relation. No time is held to a fixed
 * limit, so a slow machine alone does not fail the test.
 */
#include <nlohmann/json.hpp>

#include "ProgramTest.h"

using BenchProgramTest = ProgramTest;

TEST_F(BenchProgramTest, ItPlaysEveryMeasuredSceneAndPrintsOneObjectOfFigures) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer keeps the allocator to itself, and its figures would measure the sanitizer";
#endif
    // The graphics drivers leak, and are not ours to mend.
    const Outcome outcome =
        Run("ALSOFT_DRIVERS=none ASAN_OPTIONS=detect_leaks=0 xvfb-run --auto-servernum "
            "--server-args='-screen 0 1280x720x24' lanternfall-bench --quick --json");
    ASSERT_EQ(outcome.status, 0) << outcome.output << outcome.errors;

    const auto figures = nlohmann::json::parse(outcome.output);
    for (const char* key : {"first_frame_ms", "stage_load_ms", "sim_p99_ms", "frame_p99_ms", "draw_calls",
                            "allocs_per_frame", "peak_rss_mib", "long_level_ratio", "software_frame_p99_ms"}) {
        // Has to be fatal and come first: figures is const, and looking up a missing key in a
        // const json object is undefined.
        ASSERT_TRUE(figures.contains(key)) << key << " is missing from " << outcome.output;
        EXPECT_TRUE(figures[key].is_number()) << key;
    }
    EXPECT_GT(figures["draw_calls"].get<int>(), 0);
    EXPECT_GT(figures["frame_p99_ms"].get<double>(), figures["sim_p99_ms"].get<double>());
}
