/*
 * Runs the map program and checks the picture it leaves in the test's folder. The expected size is
 * not written down here: the level is loaded in this process and its cells are multiplied by the
 * pixels per cell.
 */
#include "ProgramTest.h"
#include "app/ComponentTable.h"
#include "engine/render/Image.h"
#include "engine/scene/Runtime.h"
#include "stage/level/LevelFile.h"

using MapProgramTest = ProgramTest;

TEST_F(MapProgramTest, ItDrawsTheWholeLevelAtTheGivenPixelsPerCell) {
    int columns = 0, rows = 0;
    {
        Engine::RuntimeOptions options = Engine::RuntimeOptions::ForThisProgram();
        options.componentTypes = App::ComponentTable();
        options.dataFolder = folder / "data";
        // Lives only to the end of this block, so the engine is shut down before the map program
        // starts; just the two sizes are carried out.
        Engine::Runtime runtime(std::move(options));
        const auto& ground = XLQ::Gameplay::LevelFile::Load("1-01")->Grid().Ground();
        columns = ground.Width();
        rows = ground.Height();
    }
    ASSERT_GT(columns, 0);

    const struct {
        const char* scale;
        int cell;
    } cases[] = {{"", 24}, {"--scale 6", 6}};
    // With no option a cell is 24 pixels wide, so a level of 100 columns would give 2400. Both
    // runs write map.png, so each picture is read before the next run.
    for (const auto& [scale, cell] : cases) {
        const Outcome outcome = Run(std::string("lanternfall-map 1-01 map.png ") + scale);
        ASSERT_EQ(outcome.status, 0) << outcome.errors;
        const Engine::Image map = Engine::Image::LoadPng(folder / "map.png");
        EXPECT_EQ(map.Width(), columns * cell) << scale;
        EXPECT_EQ(map.Height(), rows * cell) << scale;
        // The bottom row is ground and the top row sky: the picture is drawn, not left blank.
        EXPECT_NE(map.At(0, 0), map.At(0, map.Height() - 1)) << scale;
    }
}

TEST_F(MapProgramTest, AnUnknownLevelFailsAndWritesNothing) {
    const Outcome outcome = Run("lanternfall-map NoSuchLevel map.png");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, testing::HasSubstr("NoSuchLevel"));
    EXPECT_FALSE(std::filesystem::exists(folder / "map.png"));
}
