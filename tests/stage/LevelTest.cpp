/*
 * Builds levels from small text grids and checks the result: where the cells land in the world,
 * how far the camera may look, and which mistakes are reported. The fixture writes a plain theme
 * that the small levels share. Two tests load a scene around their level and let it run; the
 * others only load the file and look at whether it throws. The last goes through the authored
 * levels themselves.
 */
#include <gmock/gmock.h>

#include "StageFixture.h"
#include "engine/content/Content.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/CameraFollow.h"
#include "stage/level/Level.h"
#include "stage/level/LevelFile.h"

using namespace Engine;
using namespace XLQ::Gameplay;
using testing::HasSubstr;

namespace {

// Starts no stage: a test that needs a running level writes and loads its own scene.
class Levels : public StageTest {
protected:
    Levels() {
        WriteContent("levels/themes/Plain", R"(
backdrop: Backdrops/Bamboo
terrain: {ground: Stage/Ground, rim: stage/bamboo-ground/rim, earth: stage/bamboo-ground/earth}
legend: {o: Scenery/StoneLantern}
)");
    }

    /// The message of what loading the level throws, or "" when it loads.
    std::string Complaint(std::string_view name, std::string_view yaml) {
        WriteContent("levels/" + std::string(name), yaml);
        try {
            LevelFile::Load(name);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(Levels, TheGridBuildsGroundAndPiecesAroundAStartAtTheOrigin) {
    WriteContent("levels/Yard", R"(theme: Plain
rows:
  - "      "
  - " @  o "
  - "##  ##"
pieces:
  Crate: {position: [2.5, 0], BoxCollider: {size: 1, offset: [0, 0.5]}}
)");
    WriteContent("scenes/Yard", "Level: {Level: {level: Yard}}");
    Scenes::Load("Yard");
    Step(2);

    const auto level = Scenes::FindComponent<Level>();
    ASSERT_TRUE(level);
    // The start is in column 1 of the second row from the bottom, and the middle of that cell's
    // floor becomes the origin. The left edge is therefore at -1.5 and the bottom at -1; six
    // columns and three rows give 4.5 and 2 on the other side.
    EXPECT_EQ(level->Bounds(), (Rect{{-1.5f, -1}, {4.5f, 2}})) << "the start's cell stands on the origin";
    const auto ground = Scenes::FindComponent<TerrainCollider>();
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->Cells().Width(), 6);
    // Rows count from the bottom up, so row 0 is the last line of the text, with its gap at
    // columns 2 and 3.
    EXPECT_TRUE(ground->Cells().IsSolid(0, 0) && !ground->Cells().IsSolid(2, 0) && ground->Cells().IsSolid(5, 0));
    EXPECT_EQ(ground->Owner().Layer(), 8) << "walls can be slid down and jumped off";
    // A character of the legend stands in the middle of its cell's floor: column 4 gives 4.5 - 1.5
    // = 3.
    EXPECT_EQ(Scenes::Find("Level/Grid/StoneLantern")->GetTransform().Position(), Vec2(3, 0));
    // The position is given in cells from the lower left corner, so [2.5, 0] moves by the same
    // -1.5 and -1.
    EXPECT_EQ(Scenes::Find("Level/Grid/Crate")->GetTransform().Position(), Vec2(1, -1)) << "a piece sits in cells";

    // A body dropped on the start comes to rest on the ground.
    const auto ball = Spawn("Body: {}\nBoxCollider: {size: 0.8, offset: [0, 0.4]}");
    ball->GetTransform().SetPosition({0, 2});
    RunFor(1.5f);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0, 0.05f);
}

TEST_F(Levels, TheViewReachesIntoAWallThatClosesTheLevelAndStopsAtAnOpenEnd) {
    WriteContent("levels/Hall", R"(theme: Plain
rows:
  - "#     "
  - "# @   "
  - "######"
)");
    WriteContent("scenes/Hall", "Camera: {Camera: {}, CameraFollow: {}}\nLevel: {Level: {level: Hall}}");
    Scenes::Load("Hall");
    Step(2);
    const auto level = Scenes::FindComponent<Level>()->Bounds();
    const auto view = Scenes::FindComponent<CameraFollow>()->Bounds();
    ASSERT_TRUE(view);
    // The left column is solid all the way up, so the view may go 5 units past it. On the right
    // only the floor reaches the edge, and the view stops there.
    EXPECT_FLOAT_EQ(view->min.x, level.min.x - 5) << "a hero at the wall stays clear of the buttons at the side";
    EXPECT_FLOAT_EQ(view->max.x, level.max.x) << "beyond an open end there is nothing to stand on";
}

TEST_F(Levels, AMistakeNamesTheFileAndLine) {
    const struct {
        const char* yaml;
        const char* place;
        const char* says;
    } cases[] = {
        {"theme: Plain\nrows:\n  - \" @ \"\n  - \"#X#\"\n", "levels/Bad.yaml:4", "column 2: 'X'"},
        {"theme: Plain\nrows:\n  - \" @ @\"\n  - \"####\"\n", "levels/Bad.yaml:1", "has 2"},
        {"theme: Plain\nrows:\n  - \"####\"\n", "levels/Bad.yaml:1", "has 0"},
        {"theme: Marsh\nrows: [\"@\"]\n", "levels/Bad.yaml:1", "levels/themes/Marsh"},
        {"theme: Plain\nrows: \"@#\"\n", "levels/Bad.yaml:2", "a list"},
        {"theme: Plain\nrows: [\"@\"]\npieces: [Crate]\n", "levels/Bad.yaml:3", "objects by name"},
        {"rows: [\"@\"]\n", "levels/Bad.yaml:1", "theme"},
    };
    int variant = 0;
    for (const auto& [yaml, place, says] : cases) {
        const std::string name = "Bad" + std::to_string(++variant);
        std::string expectedPlace = place;
        // Each case is written to a file of its own, so the expected place has to follow:
        // levels/Bad.yaml:4 becomes levels/Bad1.yaml:4.
        expectedPlace.replace(expectedPlace.find("Bad"), 3, name);
        const std::string complaint = Complaint(name, yaml);
        EXPECT_THAT(complaint, HasSubstr(expectedPlace)) << yaml;
        EXPECT_THAT(complaint, HasSubstr(says)) << yaml;
    }
}

TEST_F(Levels, AThemeKeepsTheCharactersThatEveryLevelUses) {
    WriteContent("levels/themes/Greedy", R"(
backdrop: Backdrops/Bamboo
terrain: {ground: Stage/Ground, rim: stage/bamboo-ground/rim, earth: stage/bamboo-ground/earth}
legend: {"#": Scenery/StoneLantern}
)");
    // The level itself is in order, with one start and no other character, so the complaint can
    // only come from the theme's claim on the ground character.
    EXPECT_THAT(Complaint("Greedy", "theme: Greedy\nrows: [\"@\"]\n"), HasSubstr("every level uses"));
}

TEST_F(Levels, EveryAuthoredLevelLoads) {
    int levels = 0;
    for (const auto& path : Content::List("levels")) {
        // Themes lie in the same folder but are not levels and cannot be loaded as such.
        if (path.starts_with("themes/")) continue;
        EXPECT_NO_THROW(LevelFile::Load(path)) << path;
        ++levels;
    }
    // Without this the test would pass on an empty listing, having loaded nothing.
    EXPECT_GT(levels, 0);
}

}  // namespace
