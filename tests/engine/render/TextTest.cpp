/*
 * Checks text in two halves: the layout by itself, through its lines, sizes and carets, and then
 * the pixels it ends up as. LaidOut and LinesOf serve the first half, turning a string into a
 * layout and the glyphs back into lines of text. The drawing half spawns objects from YAML, calls
 * Capture and reads picture, so a change has to be made before the Capture that should show it.
 */
#include "RenderTest.h"

namespace Engine {
namespace {

using Lines = std::vector<std::string>;

TextLayout LaidOut(std::string_view text, const TextStyle& style = {}, Vec2 box = {0, 0}) {
    TextLayout layout;
    layout.Set(text, style, box);
    return layout;
}

// A new line begins wherever the pen's height changes, and a glyph's text runs up to the offset of
// the next glyph, so multi-byte characters stay whole. A lone newline has a glyph of its own,
// which is why "one\n\ntwo" gives three entries.
Lines LinesOf(const TextLayout& layout) {
    Lines lines;
    const auto glyphs = layout.Glyphs();
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        if (i == 0 || glyphs[i].pen.y != glyphs[i - 1].pen.y) lines.emplace_back();
        const std::size_t end = i + 1 < glyphs.size() ? glyphs[i + 1].offset : layout.PlainText().size();
        lines.back() += layout.PlainText().substr(glyphs[i].offset, end - glyphs[i].offset);
    }
    return lines;
}

TEST(TextLayout, WrapsAtSpacesAndBetweenChineseCharacters) {
    const struct {
        const char *text, *roomFor;
        Lines lines;
    } cases[] = {
        {"one two three", "one two", {"one two ", "three"}},
        {"one\n\ntwo", "one two", {"one\n", "\n", "two"}},
        {"mmmmm", "mm", {"mm", "mm", "m"}},
        {"灯笼落下之夜", "灯笼落下", {"灯笼落下", "之夜"}},
        {"灯笼落下。夜", "灯笼落下", {"灯笼落", "下。夜"}},
    };
    // The box is exactly as wide as roomFor, so the cases hold whatever the font's widths are. The
    // space after "one two" may hang past the edge without forcing a break. In the last case 下
    // would still fit, but it moves down because 。 may not begin a line.
    for (const auto& [text, roomFor, lines] : cases)
        EXPECT_EQ(LinesOf(LaidOut(text, {.wrap = true}, {LaidOut(roomFor).Size().x, 0})), lines);
}

TEST(TextLayout, ColourTagsNestAndAnythingElseIsShown) {
    const TextLayout nested = LaidOut("a<color=#f00>b<color=#0000ff>c</color>d</color>e");
    EXPECT_EQ(nested.PlainText(), "abcde");
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    // One entry for each letter of abcde: d goes back to red once the inner tag closes, while a
    // and e have no colour of their own.
    const std::optional<Color> colors[] = {{}, red, blue, red, {}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(nested.Glyphs()[i].color, colors[i]) << i;

    // Too few digits, digits that are not hexadecimal, a tag without its end and a character cut
    // after two of its three bytes all have to come out unchanged.
    for (const char* text : {"1 < 2", "<color=#12>x", "<color=#gggggg>", "<color=red", "cut \xE7\x81"})
        EXPECT_EQ(LaidOut(text).PlainText(), text);
    EXPECT_EQ(LaidOut("<color=red>x</color>", {.tags = false}).PlainText(), "<color=red>x</color>");
}

TEST(TextLayout, ShrinksOnlyAsFarAsNeededAndAllowed) {
    const TextStyle style{.size = 40, .minSize = 16, .wrap = true};
    // A box of zero sets no limit, so this is the width at the full size of 40. Half that width
    // then calls for 40 / 2 = 20.
    const float width = LaidOut("Lanternfall", style).Size().x;
    EXPECT_EQ(LaidOut("Lanternfall", style, {width, 200}).FontSize(), 40);
    EXPECT_EQ(LaidOut("Lanternfall", style, {width / 2, 200}).FontSize(), 20) << "rather than split the word";

    const TextLayout cramped = LaidOut("Lanternfall", style, {20, 20});
    EXPECT_EQ(cramped.FontSize(), 16);
    EXPECT_TRUE(cramped.Overflows());
}

TEST(TextLayout, AlignsInItsBox) {
    const Vec2 box{300, 100};
    const Rect topLeft = LaidOut("Hi", {.align = TextAlign::Left, .verticalAlign = VerticalAlign::Top}, box).Bounds();
    EXPECT_EQ(topLeft.min.x, 0);
    EXPECT_FLOAT_EQ(topLeft.max.y, 100);

    const TextLayout right = LaidOut("Hi\nthere", {.align = TextAlign::Right}, box);
    // Offset 2 is the end of "Hi", before the newline, and 8 is the end of the text: each line is
    // aligned by itself.
    EXPECT_FLOAT_EQ(right.CaretPosition(2).x, 300);
    EXPECT_FLOAT_EQ(right.CaretPosition(8).x, 300);
    EXPECT_FLOAT_EQ(right.Bounds().Center().y, 50);
}

TEST(TextLayout, CaretsAndPointsConvertBothWays) {
    const TextLayout layout = LaidOut("a灯b\ncd\n");
    // 2 and 3 are left out because they fall inside the three bytes of 灯. 5 and 6 lie on either
    // side of a newline, and 9 is the empty line after the last one.
    for (const std::size_t offset : {0, 1, 4, 5, 6, 7, 8, 9})
        EXPECT_EQ(layout.CaretAt(layout.CaretPosition(offset) + Vec2(1, 5)), offset);
    EXPECT_EQ(LaidOut("", {}, {100, 0}).CaretPosition(0).x, 50);
}

using TextDrawing = RenderTest;

TEST_F(TextDrawing, LettersTagsAndOutlineHaveTheirOwnColours) {
    Spawn(
        "WorldText: {text: 'I<color=#00ff00>I</color>', size: 60, color: '#ff0000', outline: 3, outlineColor: "
        "'#0000ff'}");
    Capture();
    std::vector<Pixel> crossed;
    for (int x = 600; x < 680; ++x) {
        const Pixel pixel = picture.At(x, 360);
        // Blended edges and background are passed over, so two outlines with a gap between them
        // would still count as one run of blue.
        if (pixel == Red || pixel == Green || pixel == Blue) crossed.push_back(pixel);
    }
    crossed.erase(std::unique(crossed.begin(), crossed.end()), crossed.end());
    EXPECT_THAT(crossed, testing::ElementsAre(Blue, Red, Blue, Green, Blue));
    EXPECT_EQ(TheRenderer().DrawCalls(), 1);
}

TEST_F(TextDrawing, EveryFontFallsBackForChinese) {
    for (const char* font : {"Regular", "Bold", "Black", "Title"}) {
        // The character for "three" is three bars, where the mark for a missing one is a box.
        const auto text = Spawn(fmt::format("WorldText: {{text: 三, size: 60, font: {}}}", font));
        Capture();
        int bars = 0;
        // Counts the top pixel of each white run down the middle column: three for the bars, where
        // a box would give two.
        for (int y = 300; y < 420; ++y) bars += picture.At(640, y) == White && picture.At(640, y - 1) != White;
        EXPECT_EQ(bars, 3) << font;
        text->DestroyNow();
    }
}

TEST_F(TextDrawing, StaysSharpInALargeWindow) {
    Spawn("{position: [640, 360], ScreenText: {text: I, size: 20}}");
    Screen::SetPixelSize(3840, 2160);
    Capture();
    int solid = 0, blurred = 0;
    // The window is three times the layout's size, which puts the letter at 640 * 3 = 1920. Two
    // blended pixels leave room for one on each side of the stem.
    for (int x = 1880; x < 1960; ++x) {
        solid += picture.At(x, 1080) == White;
        blurred += picture.At(x, 1080) != White && picture.At(x, 1080) != Black;
    }
    EXPECT_GE(solid, 6);
    EXPECT_LE(blurred, 2);
}

TEST_F(TextDrawing, SurvivesTheAtlasStartingAfresh) {
    Spawn("WorldText: {text: Lantern}");
    Capture();
    // This has to be a copy, because the next Capture replaces picture.
    const Image before = picture;

    const auto flood = SceneObject::Create("Flood")->AddComponent<Sketch>([](Painter& painter) {
        // 94 letters in 6 sizes make 564 large glyphs, enough to crowd out those of the first
        // text, which must afterwards come back pixel for pixel.
        for (char letter = '!'; letter <= '~'; ++letter)
            for (const float size : {216, 224, 232, 240, 248, 256})
                painter.DrawText(LaidOut({&letter, 1}, {.size = size}));
    });
    Capture();
    flood->SetEnabled(false);
    Capture();
    EXPECT_TRUE(std::ranges::equal(picture.Pixels(), before.Pixels()));
}

TEST_F(TextDrawing, OnlyReadableTextsAreListed) {
    Spawn("{position: [640, 360], ScreenText: {text: '<color=red>Wave</color> 1'}}");
    Spawn("WorldText: {text: '-12'}");
    Spawn("{position: [90, 0], WorldText: {text: far away}}");
    Spawn("{active: false, WorldText: {text: inactive}}");
    Spawn("{scale: 0, WorldText: {text: shrunk}}");
    Spawn("WorldText: {text: faded}")->GetComponent<WorldText>()->SetAlpha(0);
    // Tags are stripped, and the order is not that of spawning. The other four are off the screen,
    // inactive, shrunk to nothing or fully transparent.
    EXPECT_EQ(TheRenderer().VisibleTexts(), (Lines{"-12", "Wave 1"}));
}

}  // namespace
}  // namespace Engine
