#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>

#include "engine/render/Camera.h"
#include "engine/render/Parallax.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteView.h"
#include "engine/render/TextView.h"
#include "support/EngineTest.h"

namespace Engine {

inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("({}, {}, {}, {})", pixel.r, pixel.g, pixel.b, pixel.a);
}

inline constexpr Pixel Black{0, 0, 0, 255}, White{255, 255, 255, 255};
inline constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255};

inline int Difference(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

MATCHER_P3(IsAbout, r, g, b, "") {
    return Difference(arg, Pixel(r, g, b)) <= 2;
}

/// Paints whatever a test tells it to, on the screen.
class Sketch final : public Drawable {
public:
    explicit Sketch(std::function<void(Painter&)> paint) : Drawable(Space::Screen), paint(std::move(paint)) {}

    void Draw(Painter& painter) override { paint(painter); }

private:
    std::function<void(Painter&)> paint;
};

/// A camera on a black background, and one baked sprite: "test/flag" is a world unit square with borders of 10,
/// red and green in its upper half and blue and white in its lower. "test/blank" and "test/clear", on pages of their
/// own, are clear, and so is "kept/blank", on a page that nearly every screen draws.
class RenderTest : public EngineTest {
protected:
    RenderTest() : EngineTest(Types()) {
        BakeFlag();
        auto options = runtime->Options();
        options.bakedFolder = folder;
        runtime.emplace(std::move(options));
        camera = Spawn("Camera: {background: '#000000'}")->GetComponent<Camera>();
    }

    static Renderer& TheRenderer() { return GetSystem<Renderer>(); }

    void Paint(std::function<void(Painter&)> paint) {
        SceneObject::Create("Sketch")->AddComponent<Sketch>(std::move(paint));
    }

    void Capture() { picture = TheRenderer().Capture(); }

    /// Pixels of the last capture.
    Pixel OnScreen(Vec2 logical) const {
        const Vec2 pixel = Screen::ToPixel(logical);
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    Pixel InWorld(Vec2 point) const { return OnScreen(camera->WorldToScreen(point)); }
    long Count(Pixel color) const { return std::ranges::count(picture.Pixels(), color); }

    Ref<Camera> camera;
    Image picture;

private:
    static ComponentTypes Types() {
        ComponentTypes types;
        types.Add<Camera>("Camera").Add<Parallax>("Parallax").Add<SpriteView>("SpriteView");
        return types.Add<ScreenText>("ScreenText").Add<WorldText>("WorldText");
    }

    void BakeFlag() const {
        Image page(128, 256);
        for (int y = 0; y < 124; ++y)
            for (int x = 0; x < 124; ++x) page.At(x, y) = y < 62 ? (x < 62 ? Red : Green) : (x < 62 ? Blue : White);
        std::filesystem::create_directory(folder / "art");
        page.SavePng(folder / "art/test-0.png");
        Image(8, 8).SavePng(folder / "art/test-1.png");
        Image(8, 8).SavePng(folder / "art/test-2.png");
        std::ofstream(folder / "art/test.yaml") << R"(
pages: [test-0.png, test-1.png, test-2.png]
sprites:
  test/flag: {page: 0, rect: [2, 2, 120, 120], size: [60, 60], pivot: [0.5, 0.5], slice: [10, 10, 10, 10]}
  test/blank: {page: 1, rect: [0, 0, 8, 8], size: [8, 8], pivot: [0.5, 0.5]}
  test/clear: {page: 2, rect: [0, 0, 8, 8], size: [8, 8], pivot: [0.5, 0.5]}
)";
        Image(8, 8).SavePng(folder / "art/kept-0.png");
        std::ofstream(folder / "art/kept.yaml") << R"(
pages: [kept-0.png]
resident: true
sprites:
  kept/blank: {page: 0, rect: [0, 0, 8, 8], size: [8, 8], pivot: [0.5, 0.5]}
)";
    }
};

}  // namespace Engine
