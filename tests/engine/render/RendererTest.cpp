/*
 * Checks the renderer from scene to picture: drawing order, sprites, texture pages, screen layout,
 * camera, parallax and windows. Tests spawn objects from YAML, capture a frame and then probe
 * single points or count pixels of a colour. At the default size 12 world units fill 720 pixels,
 * so a unit is 60 pixels and a quarter of the test flag is 30 by 30. Window tests set SDL's
 * offscreen driver unless the environment already names one.
 */
#include "RenderTest.h"
#include "engine/render/Texture.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using Rendering = RenderTest;

TEST_F(Rendering, OrdersBySpaceThenLayerThenOrderThenDepthThenAge) {
    // Each case lets the front object win by one criterion while a lesser one speaks against it:
    // order 1 beats order 0 although its depth of 9 lies farther back.
    const struct {
        const char *front, *back;
        float frontDepth;
    } cases[] = {
        {"space: Screen, sortingLayer: Sky", "sortingLayer: Overlay", 0},
        {"sortingLayer: Effects, order: -5", "order: 5", 0},
        {"order: -5", "sortingLayer: Backdrop, order: 5", 0},
        {"order: 1", "order: 0", 9},
        {"order: 0", "order: 0", -1},
    };
    const auto square = [&](const char* color, const char* fields, float depth) {
        return Spawn(fmt::format("{{depth: {}, SpriteView: {{sprite: white, size: 3000, color: '{}', {}}}}}", depth,
                                 color, fields));
    };
    for (const auto& [front, back, frontDepth] : cases) {
        // The braces spawn the front object first. At equal rank the younger one is drawn on top,
        // so age always favours the back object here.
        const auto objects = {square("#ff0000", front, frontDepth), square("#0000ff", back, 0)};
        Capture();
        EXPECT_EQ(InWorld({0, 0}), Red) << front << " over " << back;
        for (const auto& object : objects) object->DestroyNow();
    }

    const auto older = square("#0000ff", "order: 0", 0);
    square("#ff0000", "order: 0", 0);
    // Switching an object off and on must not make it count as younger.
    older->SetActive(false);
    older->SetActive(true);
    Capture();
    EXPECT_EQ(InWorld({0, 0}), Red);
}

TEST_F(Rendering, SpritesStandUprightAndMirrorWithFlipOrYaw) {
    const struct {
        const char* yaml;
        Pixel topLeft;
    } cases[] = {
        {"SpriteView: {sprite: test/flag}", Red},
        {"SpriteView: {sprite: test/flag, flipX: true}", Green},
        {"SpriteView: {sprite: test/flag, flipY: true}", Blue},
        {"{yaw: 180, SpriteView: {sprite: test/flag}}", Green},
        {"{rotation: -90, SpriteView: {sprite: test/flag}}", Blue},
    };
    for (const auto& [yaml, topLeft] : cases) {
        const auto object = Spawn(yaml);
        Capture();
        // The middle of the upper left quarter as seen on screen, whatever part of the flag has
        // been turned there.
        EXPECT_EQ(InWorld({-0.25f, 0.25f}), topLeft) << yaml;
        EXPECT_EQ(Count(topLeft), 30 * 30) << yaml;
        object->DestroyNow();
    }
}

TEST_F(Rendering, TilingRepeatsAndCutsTheLastTile) {
    // Two whole flags and the left half of a third: three red quarters but two green ones.
    Spawn("SpriteView: {sprite: test/flag, fill: Tile, size: [2.5, 1]}");
    Capture();
    EXPECT_EQ(Count(Red), 3 * 30 * 30);
    EXPECT_EQ(Count(Green), 2 * 30 * 30);
}

TEST_F(Rendering, SpritesOfOnePageShareADrawCallAndUnseenOnesCostNone) {
    // The view is about 21.3 units wide, so positions -10 to 9 are all in sight and 50 is not.
    for (int i = 0; i < 20; ++i) Spawn(fmt::format("{{position: [{}, 0], SpriteView: {{sprite: test/flag}}}}", i - 10));
    const auto far = Spawn("{position: [50, 0], SpriteView: {sprite: white, size: 1}}");
    Spawn("{active: false, SpriteView: {sprite: white, size: 1}}");
    Capture();
    EXPECT_EQ(TheRenderer().DrawCalls(), 1);
    EXPECT_FALSE(far->GetComponent<SpriteView>()->IsVisible());

    far->GetTransform().SetPosition({0, 3});
    Capture();
    // The white sprite is on another page than the flag, so coming into view costs a second call.
    EXPECT_EQ(TheRenderer().DrawCalls(), 2);
}

TEST_F(Rendering, PagesAreDecodedOnlyWhenDrawn) {
    Spawn("SpriteView: {sprite: test/flag}");
    // Neither a step that asks for drawing nor a look at the texts may decode a page; the capture
    // below has to.
    runtime->Step(FRAME, Runtime::Draw::Yes);
    TheRenderer().VisibleTexts();
    EXPECT_FALSE(Sprite::Load("test/flag").Page()->IsDecoded());

    TheRenderer().Capture(folder / "shot.png");
    EXPECT_TRUE(Sprite::Load("test/flag").Page()->IsDecoded());
    // Ten pixels left of and above the centre, in image rows that run down, which is the red
    // quarter.
    EXPECT_EQ(Image::LoadPng(folder / "shot.png").At(630, 350), Red);
}

TEST_F(Rendering, PagesDecodedTogetherAllArriveAndAnUnreadableOneIsReportedOnThisThread) {
    std::vector<std::unique_ptr<Texture>> textures;
    for (int page = 0; page < 5; ++page) {
        const auto file = folder / fmt::format("page-{}.png", page);
        // The heights differ from 8 to 12, so a page that ends up in another's texture is noticed.
        Image(8, 8 + page, Red).SavePng(file);
        textures.push_back(std::make_unique<Texture>(file));
    }
    // This page may already be decoding when the group is asked for, and must still arrive.
    textures[1]->Prefetch();
    std::ofstream(folder / "page-3.png", std::ios::binary | std::ios::app) << "";
    std::filesystem::resize_file(folder / "page-3.png", 40);  // A header, and nothing after it.

    std::vector<Texture*> all;
    for (const auto& texture : textures) all.push_back(texture.get());
    // The failure surfaces here as an exception, but not before the other pages are done,
    // including page 4 after the bad one.
    EXPECT_THROW(Texture::DecodeTogether(all), std::runtime_error);
    for (const int page : {0, 1, 2, 4}) {
        EXPECT_TRUE(textures[page]->IsDecoded()) << page;
        EXPECT_EQ(textures[page]->Pixels().Height(), 8 + page);
        EXPECT_EQ(textures[page]->Pixels().At(3, 3), Red);
    }
    EXPECT_FALSE(textures[3]->IsDecoded());
}

TEST_F(Rendering, UnknownNamesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"sprite: test/flog", ":2: unknown sprite 'test/flog'"},
        {"sprite: nowhere/flag", ":2: unknown sprite 'nowhere/flag'"},
        {"sortingLayer: Attic", ":2: unknown sorting layer 'Attic'"},
    };
    // The faulty field stands on the second line of the snippet, hence the ":2:" in the messages.
    for (const auto& row : cases)
        EXPECT_THAT([&] { Spawn(fmt::format("SpriteView:\n  {}", row.first)); },
                    ThrowsMessage<ContentError>(HasSubstr(row.second)));
}

TEST_F(Rendering, TheLayoutGrowsWithTheWindowAndIsLetterboxedAtTheExtremes) {
    // From 4:3 to 12:5 the layout fills the window by growing one side beyond 1280 by 720. A
    // square window keeps the 4:3 layout and lights 640 by 480; one of 1280 by 360 keeps 12:5 and
    // lights 360 * 2.4 = 864 across.
    const struct {
        glm::ivec2 pixels;
        Vec2 logical;
        int litPixels;
    } cases[] = {
        {{1920, 1080}, {1280, 720}, 1920 * 1080}, {{640, 480}, {1280, 960}, 640 * 480},
        {{840, 360}, {1680, 720}, 840 * 360},     {{640, 640}, {1280, 960}, 640 * 480},
        {{1280, 360}, {1728, 720}, 864 * 360},
    };
    Spawn("SpriteView: {sprite: white, size: 100}");
    for (const auto& [pixels, logical, litPixels] : cases) {
        Screen::SetPixelSize(pixels.x, pixels.y);
        Capture();
        EXPECT_EQ(Screen::Size(), logical);
        EXPECT_EQ(Count(White), litPixels);
        // The middle of the window must be the middle of the layout, so the bars on both sides are
        // equal.
        EXPECT_LT(glm::distance(Screen::ToLogical(Vec2(pixels) / 2.0f), logical / 2.0f), 0.01f);
    }
}

TEST_F(Rendering, TheCameraShowsTwelveUnitsAndShakesWithoutMoving) {
    camera->GetTransform().SetPosition({100, 10});
    // Six units above the camera is the top edge, at 720. The other way round, 60 pixels right of
    // the centre is one unit, giving x 101, and the bottom edge is 10 - 6 = 4.
    EXPECT_EQ(camera->WorldToScreen({100, 16}), Vec2(640, 720));
    EXPECT_LT(glm::distance(camera->ScreenToWorld({700, 0}), Vec2(101, 4)), 0.001f);

    // A shake of one unit shifts the picture 60 pixels left, while the view rectangle stays with
    // the unshaken camera.
    camera->SetShake({1, 0});
    EXPECT_EQ(camera->WorldToScreen({100, 10}), Vec2(580, 360));
    EXPECT_EQ(camera->ViewRect().Center(), Vec2(100, 10));

    const auto other = Spawn("Camera: {}");
    // The newer camera takes over as the main one, and the older one gets its place back when it
    // goes.
    EXPECT_EQ(Camera::Main(), other->GetComponent<Camera>());
    other->DestroyNow();
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(Rendering, ParallaxLagsBehindTheWorld) {
    Spawn("Parallax: {sprite: test/flag, factor: [0.25, 0]}");
    camera->GetTransform().SetPosition({8, 50});
    Capture();
    // The camera moved 8 units, of which a quarter shows: 2 units, or 120 pixels, to the left.
    // With a factor of 0 the camera's height of 50 has no effect. The 15s lead to the middle of
    // the red quarter.
    EXPECT_EQ(OnScreen({640 - 120 - 15, 375}), Red);
    EXPECT_EQ(Count(Red), 30 * 30);
}

TEST_F(Rendering, ARepeatingLayerLeavesNoGapWhereverTheCameraIs) {
    // The flag's top is at height 0 and it extends down, so just the upper half of the screen may
    // stay black. The flag has no black of its own, so a gap would raise the count.
    Spawn("{position: [0, -0.5], Parallax: {sprite: test/flag, factor: [0.3, 0], repeat: true, extendDown: true}}");
    for (const float x : {-1234.56f, 0.0f, 77.7f}) {
        camera->GetTransform().SetPosition({x, 0});
        Capture();
        EXPECT_EQ(Count(Black), 1280 * 360) << x;
    }
}

TEST_F(Rendering, WithoutADisplayOpeningAWindowSaysSo) {
    // The last variable could name a driver that needs no display, so it has to go as well.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
    EXPECT_THAT([] { TheRenderer().OpenWindow({}); }, ThrowsMessage<std::runtime_error>(HasSubstr("no display")));
}

TEST_F(Rendering, AWindowShowsWhatAnOffscreenCaptureDoes) {
    Spawn("{scale: 7.31, SpriteView: {sprite: test/flag, color: '#80c0ffc0'}}");
    Spawn("{position: [3, 1], scale: 4, SpriteView: {sprite: test/flag, blend: Additive, color: '#ffffff80'}}");
    Spawn("WorldText: {text: 'Lantern 灯笼', size: 50, outline: 3}");
    // Narrower than 4:3, so the picture is letterboxed to 800 by 600 and the bars are compared
    // too.
    Screen::SetPixelSize(800, 700);
    Capture();
    const Image offscreen = picture;

    // This driver has OpenGL wherever the machine has EGL; elsewhere the window must fall back by itself.
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    for (const bool software : {false, true}) {
#if defined(__SANITIZE_ADDRESS__)
        // A GL driver keeps memory for the rest of the process and unloads before the leak check can name it.
        __lsan::ScopedDisabler driverMemory;
#endif
        TheRenderer().OpenWindow({.width = 800, .height = 700, .software = software});
        Capture();
        // Different ways of drawing may round differently, so channels may be off by up to 4;
        // alpha is not compared.
        EXPECT_TRUE(std::ranges::equal(picture.Pixels(), offscreen.Pixels(),
                                       [](Pixel a, Pixel b) { return Difference(a, b) <= 4; }))
            << "software " << software;
    }
}

TEST_F(Rendering, AWindowTooLargeForTheDisplayShrinksToFitItAndKeepsItsShape) {
    setenv("SDL_VIDEODRIVER", "offscreen", false);
#if defined(__SANITIZE_ADDRESS__)
    // Lives until the test ends, so memory allocated from here on is left out of the leak check.
    __lsan::ScopedDisabler driverMemory;
#endif
    TheRenderer().OpenWindow({.width = 4000, .height = 2250, .software = true});
    const Vec2 size = Screen::PixelSize();
    EXPECT_LT(size.x, 4000);
    // 4000 by 2250 is 16:9, and the shrunken window must keep that ratio.
    EXPECT_NEAR(size.x / size.y, 16.0f / 9, 0.01f);
}

TEST_F(Rendering, AScreenThatReplacesTheOthersLetsGoOfTheirArtBeforeItsOwnArrives) {
    setenv("SDL_VIDEODRIVER", "offscreen", false);
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler driverMemory;
#endif
    TheRenderer().OpenWindow({.width = 320, .height = 180});
    const auto screen = [&](const std::string& name, const std::string& art) {
        WriteContent("scenes/" + name, "Camera: {Camera: {background: '#000000'}}\n" + art);
    };
    const auto draw = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) runtime->Step(FRAME, Runtime::Draw::Yes);
    };
    // Both scenes use a page of their own, and Old also draws the resident one.
    screen("Old", "Old: {SpriteView: {sprite: test/blank}}\nMark: {SpriteView: {sprite: kept/blank}}");
    screen("New", "New: {SpriteView: {sprite: test/clear}}");

    Scenes::Load("Old");
    draw(2);
    // The page of test/blank and the resident page.
    EXPECT_EQ(TheRenderer().TexturesHeld(), 2u);
    Scenes::Load("New");  // at the end of the next frame
    // The first frame ends with the switch and the second draws New. Three textures would mean
    // that the old page was kept, one that the resident page was dropped.
    draw(2);
    // The old page went before the new one came; the page of nearly every screen stays.
    EXPECT_EQ(TheRenderer().TexturesHeld(), 2u);
    // A scene loaded on top keeps what the others draw.
    Scenes::Load("Old", LoadMode::Additive);
    draw(90);  // well past the frames that a new scene has to draw all it shows
    // Both scenes' own pages and the resident one.
    EXPECT_EQ(TheRenderer().TexturesHeld(), 3u);
}

}  // namespace
}  // namespace Engine
