/*
 * Checks the painter by what ends up on the screen and by how many draw calls it took. A test
 * hands over drawing code, which is kept and run again at each capture, so changing a variable
 * that it captured by reference changes the next picture. Textures and entries made in a test must
 * therefore outlive its last capture. Logical y points up, while image rows run down.
 */
#include "RenderTest.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

using Painting = RenderTest;

TEST_F(Painting, TintAlphaAndAdditiveBlendMixAsExpected) {
    // Over grey 0.4, half red gives 0.5 + 0.2 = 0.7, or 179. Additive half red gives 0.4 + 0.5 =
    // 0.9, or 230, with green and blue left at 102; full yellow saturates at 255. Neither a tint
    // nor a change of blend may split the draw call.
    Paint([](Painter& painter) {
        painter.FillRect({{0, 0}, {400, 100}}, {0.4f, 0.4f, 0.4f, 1});
        painter.FillRect({{0, 0}, {100, 100}}, {1, 0, 0, 0.5f});
        painter.SetTint({0.5f, 1, 1, 1});
        painter.FillRect({{100, 0}, {200, 100}}, {1, 1, 0, 1});
        painter.SetTint({});
        painter.SetBlend(Blend::Additive);
        painter.FillRect({{200, 0}, {300, 100}}, {1, 0, 0, 0.5f});
        painter.FillRect({{300, 0}, {400, 100}}, {1, 1, 0, 1});
    });
    Capture();
    EXPECT_THAT(OnScreen({50, 50}), IsAbout(179, 51, 51));
    EXPECT_THAT(OnScreen({150, 50}), IsAbout(128, 255, 0));
    EXPECT_THAT(OnScreen({250, 50}), IsAbout(230, 102, 102));
    EXPECT_THAT(OnScreen({350, 50}), IsAbout(255, 255, 102));
    EXPECT_EQ(TheRenderer().DrawCalls(), 1);
}

TEST_F(Painting, PicturesOfOnePageShareADrawCallUnlessSomethingBetweenThemCoversThem) {
    // Flag, plain, flag: apart, the two flags go in one call; where the plain square covers the first flag and
    // the second flag covers the plain one, each keeps its place and its call.
    float overlap = 0;
    Paint([&](Painter& painter) {
        const Sprite flag = Sprite::Load("test/flag");
        painter.DrawSprite(flag, {{100, 100}, {200, 200}});
        painter.FillRect({{300 - overlap, 100}, {400 - overlap, 200}}, {0, 1, 1, 1});
        painter.DrawSprite(flag, {{500 - 2 * overlap, 100}, {600 - 2 * overlap, 200}});
    });
    Capture();
    EXPECT_EQ(TheRenderer().DrawCalls(), 2);
    EXPECT_EQ(OnScreen({350, 150}), Pixel(0, 255, 255, 255));
    // This point is in the flag's upper left quarter, which is red.
    EXPECT_EQ(OnScreen({530, 180}), Red);

    // The plain square now spans x 150 to 250 and the second flag 200 to 300, so each covers part
    // of the one before it.
    overlap = 150;
    Capture();
    EXPECT_EQ(TheRenderer().DrawCalls(), 3);
    EXPECT_EQ(OnScreen({190, 150}), Pixel(0, 255, 255, 255)) << "the plain square stays over the first flag";
    EXPECT_EQ(OnScreen({230, 180}), Red) << "the second flag stays over the plain square";
}

TEST_F(Painting, APictureJoinsAnEarlierCallWhenOnlyTheGapsBetweenALaterCallsPartsLieOverIt) {
    // Plain, flag, flag far off, plain: the flags share a call that spans the screen, yet neither flag touches the
    // plain squares, so the second square joins the first.
    Paint([](Painter& painter) {
        const Sprite flag = Sprite::Load("test/flag");
        painter.FillRect({{500, 100}, {600, 200}}, {0, 1, 1, 1});
        painter.DrawSprite(flag, {{100, 100}, {200, 200}});
        painter.DrawSprite(flag, {{1000, 100}, {1100, 200}});
        painter.FillRect({{500, 300}, {600, 400}}, {0, 1, 1, 1});
    });
    Capture();
    EXPECT_EQ(TheRenderer().DrawCalls(), 2);
    EXPECT_EQ(OnScreen({550, 350}), Pixel(0, 255, 255, 255));
    EXPECT_EQ(OnScreen({1030, 180}), Red);
}

TEST_F(Painting, TranslucentTilesMeetWithoutGapOrOverlapAtAnyAngle) {
    float angle = 0;
    Paint([&](Painter& painter) {
        painter.SetTransform(Affine::From({640.3f, 360.5f}, angle));
        // Reaching 1000 from its centre, the square covers the screen at any angle, since the
        // screen's corners are about 734 from its middle.
        painter.DrawTiled(Sprite::White(), Rect::Around({0, 0}, {2000, 2000}), {37.5f, 23.3f}, {1, 1, 1, 0.5f});
    });
    for (const float degrees : {0.0f, 17.0f, 45.0f, 90.0f}) {
        angle = degrees;
        Capture();
        // Half white on black is 128. A gap would show 0 and an overlap about 191, so one wrong
        // pixel changes the count.
        EXPECT_EQ(Count({128, 128, 128, 255}), 1280 * 720) << degrees;
    }
}

TEST_F(Painting, MagnifiedTexturesAndCornerColoursBlendSmoothly) {
    // Stretched to 1000, the two texels have their centres at x 250 and 750. Outside these the
    // colour is flat; at 375 a quarter of the way is done, which gives 64.
    Image ramp(2, 1, Black);
    ramp.At(1, 0) = White;
    Texture texture(ramp);
    const Sprite::Entry entry{.texture = &texture};
    Paint([&](Painter& painter) {
        painter.DrawSprite(Sprite(entry), {{0, 0}, {1000, 100}});
        const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
        painter.DrawQuad(
            Sprite::White(),
            {{{{0, 100}, {}, red}, {{1000, 100}, {}, blue}, {{1000, 200}, {}, blue}, {{0, 200}, {}, red}}});
    });
    Capture();
    EXPECT_EQ(OnScreen({100, 50}), Black);
    EXPECT_THAT(OnScreen({375, 50}), IsAbout(64, 64, 64));
    EXPECT_EQ(OnScreen({900, 50}), White);
    // A quarter of the way from red to blue: 0.75 * 255 = 191 and 0.25 * 255 = 64.
    EXPECT_THAT(OnScreen({250, 150}), IsAbout(191, 0, 64));
}

TEST_F(Painting, FineLinesOfAShrunkenIconAverageOut) {
    Image stripes(256, 256, Black);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; x += 4) stripes.At(x, y) = White;
    Texture texture(stripes);
    const Sprite::Entry entry{.texture = &texture};
    Paint([&](Painter& painter) { painter.DrawSprite(Sprite(entry), {{0, 0}, {30, 30}}); });
    Capture();
    for (int x = 0; x < 30; ++x) EXPECT_THAT(OnScreen({x, 15}), IsAbout(64, 64, 64)) << x;
}

TEST_F(Painting, ClipsNestAndEndWithTheirDrawable) {
    const Rect all{{0, 0}, {1280, 720}};
    Paint([&](Painter& painter) {
        // This clip is left open on purpose: the blue square of the next drawable lies outside it
        // and must still appear.
        painter.PushClip({{100, 100}, {200, 200}});
        // Clips intersect, so x 190 to 200 and y 180 to 200 remain: 10 by 20. After the pop the
        // outer clip holds again and leaves the green 10 by 100.
        painter.PushClip({{190, 180}, {900, 900}});
        painter.FillRect(all, {1, 0, 0, 1});
        painter.PopClip();
        painter.FillRect({{0, 0}, {110, 720}}, {0, 1, 0, 1});
    });
    Paint([](Painter& painter) { painter.FillRect({{500, 500}, {505, 505}}, {0, 0, 1, 1}); });
    Capture();
    EXPECT_EQ(Count(Red), 10 * 20);
    EXPECT_EQ(OnScreen({195, 190}), Red);
    EXPECT_EQ(Count(Green), 10 * 100);
    EXPECT_EQ(Count(Blue), 5 * 5);
}

TEST_F(Painting, SlicedBordersKeepTheirSize) {
    Image frame(30, 30, Red);
    // Leaves red borders of 6 on the left, 4 at the top, 8 on the right and 10 at the bottom.
    for (int y = 4; y < 20; ++y)
        for (int x = 6; x < 22; ++x) frame.At(x, y) = Blue;
    Texture texture(frame);
    // The cuts run left, top, right, bottom, each one pixel inside the blue, so the parts that
    // stretch grow the blue and never widen the red.
    const Sprite::Entry entry{.texture = &texture, .size = {30, 30}, .slice = {7, 5, 9, 11}};
    Paint([&](Painter& painter) { painter.DrawSliced(Sprite(entry), {{100, 100}, {500, 300}}); });
    Capture();
    EXPECT_EQ(Count(Blue), (400 - 6 - 8) * (200 - 4 - 10));
    EXPECT_EQ(OnScreen({300, 108}), Red);
    EXPECT_EQ(OnScreen({300, 292}), Blue);
}

TEST_F(Painting, AFaultyDrawableIsLoggedAndTheRestIsDrawn) {
    // Index 2 points past the two vertices. The error must be logged without stopping the drawable
    // that follows.
    Paint([](Painter& painter) { painter.DrawMesh(Sprite::White(), std::array<Vertex, 2>{}, std::array{0, 1, 2}); });
    Paint([](Painter& painter) { painter.FillRect({{0, 0}, {10, 10}}, {}); });
    Capture();
    ExpectError("A mesh needs");
    EXPECT_EQ(Count(White), 100);
}

}  // namespace
}  // namespace Engine
