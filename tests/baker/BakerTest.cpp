/*
 * Runs the sprite baker end to end on small SVG drawings written into a scratch folder, then
 * checks the resulting pixels, the YAML index and which page files exist. Drawings go through
 * RenderSprites when the pixels matter, and through BakeAtlas or BakeSheet when the index and
 * pages do. Inputs and outputs share the one folder, which the fixture makes before each of its
 * tests and deletes afterwards, so stale files have to be planted on purpose. Packing is tested
 * last without the fixture, on bare sizes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <yaml-cpp/yaml.h>

#include <fstream>

#include "baker/Atlas.h"
#include "baker/Drawing.h"
#include "baker/Packing.h"

namespace Baker {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class ArtBaker : public testing::Test {
protected:
    ArtBaker() { fs::create_directories(folder); }
    ~ArtBaker() override { fs::remove_all(folder); }

    /// Writes a drawing whose `body` starts on line 2.
    fs::path Draw(const std::string& name, const std::string& body, const std::string& viewBox = "-50 -50 100 100") {
        // The file name matters beyond this folder: its stem becomes part of the sprite's name, as
        // in "figure/arm", and shows up in error messages.
        const fs::path file = folder / (name + ".svg");
        std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" << viewBox << "'>\n"
                            << body << "</svg>";
        return file;
    }

    // The process id keeps test processes that run at the same time out of each other's folder,
    // which the destructor deletes whole.
    const fs::path folder = fs::temp_directory_path() / ("lanternfall-baker-" + std::to_string(getpid()));
};

TEST_F(ArtBaker, APieceIsCutToItsOwnInkWithStraightAlphaAndNoDarkFringe) {
    const std::vector<Sprite> sprites = RenderSprites(Draw("figure", R"(
        <g id='arm' data-sprite='' data-pivot='-40 0' transform='translate(-40 -20)'>
          <rect width='40' height='20' fill='red' opacity='0.5'/>
        </g>
        <g id='cloak' data-sprite=''><rect x='-50' y='-50' width='100' height='100' fill='blue'/></g>)"));

    // The cloak paints the entire view box blue and comes after the arm, so an arm without blue in
    // it shows that each marked group is rendered by itself.
    ASSERT_EQ(sprites.size(), 2u);
    const Sprite& arm = sprites[0];
    EXPECT_EQ(arm.name, "figure/arm");
    // The size is in drawing units. At two texels a unit the 40 by 20 ink covers 80 by 40 texels,
    // and one clear texel on each side makes 82 by 42, which is 41 by 21 units.
    EXPECT_EQ(arm.width, 41);
    EXPECT_EQ(arm.height, 21);
    // The pivot is given in the drawing's coordinates, not the group's shifted ones: -40 is the
    // left edge of the ink, half a unit inside the sprite. V counts up from the lower edge, since
    // the ink ends at y = 0 and the expected distance is again half a unit.
    EXPECT_DOUBLE_EQ(arm.pivotU * arm.width, 0.5);
    EXPECT_NEAR(arm.pivotV * arm.height, 0.5, 1e-9);
    // Half opacity shows only in the alpha; premultiplied colour would have a red of 128 here too.
    EXPECT_THAT(arm.bitmap.At(10, 10), testing::FieldsAre(255, 0, 0, 128));
    // Column 0 is the clear border. It still carries the red of its neighbour, so that filtering
    // across the edge does not mix in black.
    EXPECT_THAT(arm.bitmap.At(0, 10), testing::FieldsAre(255, 0, 0, 0));
}

TEST_F(ArtBaker, ADrawingTakesItsColoursFromAStyleSheetInTheFolderAbove) {
    std::ofstream(folder / "palette.css") << ".ember { fill: #ff8000 }";
    fs::create_directories(folder / "icons");
    const fs::path file = folder / "icons" / "coin.svg";
    // The import path is relative to the drawing in icons, not to the working directory. With no
    // data-sprite group the whole drawing becomes one sprite.
    std::ofstream(file) << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-10 -10 20 20'>"
                        << "<style>@import url(../palette.css);</style><rect class='ember' x='-10' y='-10' width='20' "
                           "height='20'/></svg>";
    const std::vector<Sprite> sprites = RenderSprites(file);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_THAT(sprites[0].bitmap.At(5, 5), testing::FieldsAre(255, 128, 0, 255));

    // Rendering the same path again also shows that the style sheet is read anew and not
    // remembered from the first call.
    fs::remove(folder / "palette.css");
    EXPECT_THROW(RenderSprites(file), std::runtime_error) << "a sheet that is not there is not passed over";
}

TEST_F(ArtBaker, TheIndexDescribesEachSpriteAndPagesNoLongerNeededAreRemoved) {
    // The name alone marks this as a page of the "ui" atlas; the bake below fills just page 0, so
    // page 1 has to go.
    std::ofstream(folder / "ui-1.png") << "left from a larger bake";
    const fs::path sheet = Draw("kit", R"(<g id='panel' data-sprite='' data-box='0 0 30 20' data-scale='3'
                                             data-slice='1 2 3 4'><circle r='9'/></g>)");
    BakeAtlas("ui", {sheet, Draw("sky", "", "0 0 8 4")}, folder);

    const YAML::Node index = YAML::LoadFile(folder / "ui.yaml");
    const auto numbers = [&](const char* sprite, const char* key) {
        return index["sprites"][sprite][key].as<std::vector<double>>();
    };
    EXPECT_THAT(index["pages"].as<std::vector<std::string>>(), ElementsAre("ui-0.png"));
    // The rect is in texels and the size in drawing units: the 30 by 20 box at scale 3 takes 90 by
    // 60 texels. The box also overrides the cut to the ink, as the circle is only 18 units wide.
    EXPECT_THAT(numbers("ui/kit/panel", "rect"), ElementsAre(2, 2, 90, 60));
    EXPECT_THAT(numbers("ui/kit/panel", "size"), ElementsAre(30, 20));
    EXPECT_THAT(numbers("ui/kit/panel", "slice"), ElementsAre(1, 2, 3, 4));
    // An unmarked drawing is named after its file alone and keeps its full view box even when
    // empty. 8 by 4 units give 16 by 8 texels at the default scale; the position is left to the
    // packer.
    EXPECT_THAT(numbers("ui/sky", "rect"), ElementsAre(testing::_, testing::_, 16, 8));
    EXPECT_TRUE(fs::exists(folder / "ui-0.png"));
    EXPECT_FALSE(fs::exists(folder / "ui-1.png"));
}

TEST_F(ArtBaker, AtlasesOfOneSheetShareItsPagesAndKeepTheirOwnIndexesAndNames) {
    std::ofstream(folder / "hud-0.png") << "left from when the hud had pages of its own";
    // The first argument names the pages, while each atlas in the list names its own index file
    // and the prefix of its sprites.
    BakeSheet("ui", {{"ui", {Draw("knob", "<circle r='9'/>")}}, {"hud", {Draw("bar", "", "0 0 8 4")}}}, folder);

    const YAML::Node ui = YAML::LoadFile(folder / "ui.yaml"), hud = YAML::LoadFile(folder / "hud.yaml");
    EXPECT_THAT(ui["pages"].as<std::vector<std::string>>(), ElementsAre("ui-0.png"));
    EXPECT_THAT(hud["pages"].as<std::vector<std::string>>(), ElementsAre("ui-0.png"));
    EXPECT_TRUE(ui["sprites"]["ui/knob"]);
    // On a const node, looking up a missing key gives a node that tests false and adds nothing to
    // the index.
    EXPECT_FALSE(ui["sprites"]["hud/bar"]);
    EXPECT_TRUE(hud["sprites"]["hud/bar"]);
    EXPECT_EQ(hud["sprites"].size(), 1u);
    // Both sprites lie on the one page without overlapping.
    const auto knob = ui["sprites"]["ui/knob"]["rect"].as<std::vector<int>>();
    const auto bar = hud["sprites"]["hud/bar"]["rect"].as<std::vector<int>>();
    // Two rectangles are apart as soon as one ends before the other begins on either axis, so one
    // of the four comparisons is enough.
    EXPECT_TRUE(knob[0] + knob[2] <= bar[0] || bar[0] + bar[2] <= knob[0] || knob[1] + knob[3] <= bar[1] ||
                bar[1] + bar[3] <= knob[1]);
    EXPECT_FALSE(fs::exists(folder / "hud-0.png"));
}

TEST_F(ArtBaker, AnAtlasByDrawingGivesEachLargeDrawingItsOwnPageAndTheSmallOnesOneTogether) {
    const fs::path sky = Draw("sky", "<rect width='200' height='200'/>", "0 0 200 200");
    // The large drawing stands between the two small ones, so sharing page 0 cannot come from
    // their order in the list.
    BakeSheet("icons", {{"icons", {Draw("gear", "<circle r='9'/>"), sky, Draw("coins", "<circle r='5'/>")}, true}},
              folder);
    const YAML::Node index = YAML::LoadFile(folder / "icons.yaml");
    EXPECT_THAT(index["pages"].as<std::vector<std::string>>(), ElementsAre("icons-0.png", "icons-1.png"));
    EXPECT_EQ(index["sprites"]["icons/gear"]["page"].as<int>(), 0);
    EXPECT_EQ(index["sprites"]["icons/coins"]["page"].as<int>(), 0);
    EXPECT_EQ(index["sprites"]["icons/sky"]["page"].as<int>(), 1);
    EXPECT_THAT(index["sprites"]["icons/sky"]["rect"].as<std::vector<int>>(), ElementsAre(2, 2, 400, 400));
}

TEST_F(ArtBaker, MiniaturesOfIconSizedSpritesLieBesideThemAtEachHalving) {
    // The first flag is the page-per-drawing choice of the test above, off here; the second asks
    // for the miniatures.
    BakeSheet("fx",
              {{"fx",
                {Draw("box", "<rect width='48' height='60' fill='red'/>", "0 0 48 60"),
                 Draw("dot", "<rect width='10' height='10'/>", "0 0 10 10")},
                false,
                true}},
              folder);
    const YAML::Node sprites = YAML::LoadFile(folder / "fx.yaml")["sprites"];
    const auto rect = [&](const std::string& name) { return sprites[name]["rect"].as<std::vector<int>>(); };
    EXPECT_THAT(rect("fx/box"), ElementsAre(testing::_, testing::_, 96, 120));
    EXPECT_THAT(rect("fx/box@2"), ElementsAre(testing::_, testing::_, 48, 60));
    // The number after the @ divides the full texel size, rounding down: 96 / 16 = 6 and 120 / 16
    // = 7.5, which becomes 7.
    EXPECT_THAT(rect("fx/box@16"), ElementsAre(testing::_, testing::_, 6, 7));
    // A miniature keeps the size in units of the full sprite, so swapping one for the other does
    // not change how large it is drawn.
    EXPECT_EQ(sprites["fx/box@16"]["size"].as<std::vector<double>>(),
              sprites["fx/box"]["size"].as<std::vector<double>>());
    EXPECT_FALSE(sprites["fx/box@32"]);
    EXPECT_FALSE(sprites["fx/dot@2"]) << "sparks and specks keep their one batch as they are";
}

TEST_F(ArtBaker, ABadDrawingIsReportedWithItsFileAndLine) {
    const struct {
        // An empty message means that only the file and line are checked. In the size case, 3000
        // by 9 units at two texels each give the 6000x18 of the message; in the slice case,
        // borders of 5 and 5 need 10 of the 9 units there are.
        const char *body, *message;
    } cases[] = {
        {"<g><rect></g>", ""},
        {"<use href='#gone'/>", "nothing has the id \"gone\""},
        {"<rect fill='url(#gone)'/>", "nothing has the id \"gone\""},
        {"<g id='a'/><g id='a'/>", "the id \"a\" is used twice"},
        {"<g><g id='a' data-sprite=''/></g>", "data-sprite belongs on a top-level <g>"},
        {"<g id='a' data-sprite=''/>", "this sprite draws nothing"},
        {"<g id='a' data-sprite='' data-box='0 0 9'/>", "data-box needs 4"},
        {"<g id='a' data-sprite='' data-box='0 0 3000 9'/>", "a sprite of 6000x18 texels does not fit"},
        {"<g id='a' data-sprite='' data-box='0 0 9 9' data-slice='5 0 5 0'/>", "the data-slice borders"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT(
            [&] { BakeAtlas("ui", {Draw("bad", bad.body)}, folder); },
            testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(std::string("bad.svg:2: ") + bad.message)))
            << bad.body;
    }
    // A failed bake leaves no index behind; the folder began empty, so an index here could only
    // come from one of the calls above.
    EXPECT_FALSE(fs::exists(folder / "ui.yaml"));
}

TEST(AtlasPacking, PaddedSpritesStayOnTheirPagesAndNeverOverlap) {
    std::vector<Size> sizes{{largestSprite, largestSprite}};
    // The multiplications scatter the sizes but give the same list on every run: i = 1 gives 380
    // by 614, and i = 3 gives 238 by 740.
    for (int i = 1; i <= 120; ++i) sizes.push_back({1 + i * 379 % 900, 1 + i * 613 % 1100});
    const Packing packing = Pack(sizes);

    for (const Size& page : packing.pages) EXPECT_LE(std::max(page.width, page.height), largestPage);
    for (size_t i = 0; i < sizes.size(); ++i) {
        const Placement& a = packing.placements[i];
        EXPECT_GE(std::min(a.x, a.y), spritePadding);
        EXPECT_LE(a.x + sizes[i].width + spritePadding, packing.pages.at(a.page).width);
        EXPECT_LE(a.y + sizes[i].height + spritePadding, packing.pages.at(a.page).height);
        for (size_t j = 0; j < i; ++j) {
            const Placement& b = packing.placements[j];
            // The largest of the four signed distances is the gap between the two sprites, and it
            // is negative when they overlap. With a at x = 2 and 10 wide, and b beside it at x =
            // 16, the gap is 16 - 2 - 10 = 4.
            const int gap = std::max({b.x - a.x - sizes[i].width, a.x - b.x - sizes[j].width,
                                      b.y - a.y - sizes[i].height, a.y - b.y - sizes[j].height});
            // Each sprite brings its own padding, so neighbours stand two paddings apart, while
            // sprites on different pages may share coordinates.
            EXPECT_TRUE(a.page != b.page || gap >= 2 * spritePadding) << i << " and " << j;
        }
    }
}

}  // namespace
}  // namespace Baker
