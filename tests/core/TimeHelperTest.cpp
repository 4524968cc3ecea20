/*
 * Pins the calendar rules for a new day and a new week on fixed dates, apart from the running
 * clock.
 */
#include "core/util/TimeHelper.h"

#include <gtest/gtest.h>

namespace {

using Engine::DateTime;

// Only the date counts: one minute across midnight is a passed day, and a clock set back passes
// none.
TEST(TimeHelper, ADayPassesAtMidnight) {
    const struct {
        DateTime from, to;
        bool passed;
    } cases[] = {
        {{2026, 1, 5, 23, 59}, {2026, 1, 6}, true},
        {{2026, 1, 5}, {2026, 1, 5, 23, 59}, false},
        {{2026, 1, 6, 10}, {2026, 1, 5, 10}, false},
        {{2025, 12, 31, 22}, {2026, 1, 1, 1}, true},
        {DateTime(), {2026, 1, 1}, true},
    };
    for (const auto& row : cases) EXPECT_EQ(TimeHelper::IsPassedDay(row.from, row.to), row.passed) << &row - cases;
}

TEST(TimeHelper, TheNextWeekStartsOnALaterSunday) {
    // January 4 is itself a Sunday, yet gives the 11th.
    for (const DateTime now : {DateTime(2026, 1, 4), DateTime(2026, 1, 5, 9), DateTime(2026, 1, 10, 23, 59)})
        EXPECT_EQ(TimeHelper::StartOfNextWeek(now), DateTime(2026, 1, 11));
}

}  // namespace
