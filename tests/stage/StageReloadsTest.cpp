#include <malloc.h>

#include "StageFixture.h"

namespace {

using StageReloads = StageTest;

double LiveHeapKiB() {
    return static_cast<double>(mallinfo2().uordblks) / 1024;
}

// A player who plays one stage again and again, a hundred times, keeps the memory of the first few loads: whatever
// a stage makes is gone with it.
TEST_F(StageReloads, TheHeapStaysFlatOverAHundredLoadsOfAStage) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizer keeps the allocator to itself, and holds freed memory back on purpose";
#endif
    constexpr int LOADS = 100, SETTLED = 10;
    // A bossless stage of the second chapter, with its foes, pieces and backdrop, through the story's own start.
    Config().SetChapterId(2);
    Config().SetMissionId(3);
    double settled = 0;
    for (int load = 1; load <= LOADS; ++load) {
        StartStage(GameMode::Story);
        if (load == SETTLED) settled = LiveHeapKiB();
    }
    const double perLoad = (LiveHeapKiB() - settled) / (LOADS - SETTLED);
    EXPECT_LT(perLoad, 16) << "KiB kept by each load after the first " << SETTLED;
}

}  // namespace
