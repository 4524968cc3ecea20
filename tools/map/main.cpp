// Draws a whole level to one picture, for whoever designs levels: its ground with the theme's art, its pieces,
// foes, pickups and shrines, under a light grid of cells numbered as the level file counts them.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "app/ComponentTable.h"
#include "engine/content/Node.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Parallax.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "stage/level/Level.h"
#include "stage/level/Weather.h"

namespace {

using namespace Engine;

constexpr float FRAME = 1.0f / 55;
/// Frames run before the picture is taken, so that what falls into place has landed.
constexpr int SETTLE_FRAMES = 30;
/// Pictures are taken in pieces of this shape, which the screen shows without bars, and laid side by side.
constexpr float PIECE_ASPECT = 16.0f / 9.0f;
constexpr Color CELL_LINE{1, 0.965f, 0.89f, 0.10f};
constexpr Color FIVE_LINE{1, 0.965f, 0.89f, 0.22f};
constexpr Color LABEL{1, 0.965f, 0.89f, 0.85f};

struct Options {
    std::string level, file;
    float scale = 24;
};

/// Lines along every cell of the level's grid, stronger every fifth, with the fifths numbered along the bottom and
/// the left edge from 0 at the bottom-left corner: the numbers that a level's `position` counts in.
class CellGrid final : public Drawable {
public:
    CellGrid(Rect bounds, float pixel) : Drawable(Space::World), bounds(bounds), pixel(pixel) {
        SetSortingLayer(SortingLayer::Named("Overlay"));
    }

    void Draw(Painter& painter) override {
        painter.SetTransform(Affine::From(bounds.min));
        const Vec2 size = bounds.Size();
        for (int x = 0; x <= static_cast<int>(size.x); ++x)
            painter.FillRect({{static_cast<float>(x), 0}, {static_cast<float>(x) + pixel, size.y}},
                             x % 5 == 0 ? FIVE_LINE : CELL_LINE);
        for (int y = 0; y <= static_cast<int>(size.y); ++y)
            painter.FillRect({{0, static_cast<float>(y)}, {size.x, static_cast<float>(y) + pixel}},
                             y % 5 == 0 ? FIVE_LINE : CELL_LINE);
        for (int x = 5; x < static_cast<int>(size.x); x += 5) Label(painter, std::to_string(x), {x + 0.08f, 0.08f});
        for (int y = 5; y < static_cast<int>(size.y); y += 5) Label(painter, std::to_string(y), {0.08f, y + 0.08f});
    }

private:
    /// Text is laid out in layout pixels, 60 to a unit.
    void Label(Painter& painter, const std::string& text, Vec2 at) const {
        painter.SetTransform(Affine::From(bounds.min + at, 0, Vec2(1.0f / 60)));
        TextLayout layout;
        layout.Set(text, {.size = 22, .align = TextAlign::Left, .verticalAlign = VerticalAlign::Bottom});
        painter.SetTint(LABEL);
        painter.DrawText(layout);
        painter.SetTint({1, 1, 1, 1});
        painter.SetTransform(Affine::From(bounds.min));
    }

    Rect bounds;
    float pixel;
};

/// The level as a map sees it: the sky and the far layers stand still in the world, so that the pieces of the
/// picture meet, and the weather, which only fills the view around a camera, is left out.
Rect BuildLevel(const std::string& name) {
    const Node form = Node::Parse(fmt::format("Level: {{level: \"{}\"}}", name), "the map's level");
    const auto root = Template::FromForm("Map", form).Instantiate();
    for (const auto& layer : root->GetComponentsInChildren<Parallax>()) layer->SetFactor({1, 1});
    for (const auto& weather : root->GetComponentsInChildren<XLQ::Gameplay::Weather>())
        weather->Owner().SetActive(false);
    return root->GetComponent<XLQ::Gameplay::Level>()->Bounds();
}

/// Takes the picture in pieces across the level, each with the whole height in view, and lays them side by side.
Image Photograph(Rect bounds, float scale) {
    const int width = static_cast<int>(std::lround(bounds.Size().x * scale));
    const int height = static_cast<int>(std::lround(bounds.Size().y * scale));
    const int pieceWidth = std::max(1, static_cast<int>(std::lround(height * PIECE_ASPECT)));
    Screen::SetPixelSize(pieceWidth, height);

    auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetViewHeight(bounds.Size().y);
    Image map(width, height);
    for (int left = 0; left < width; left += pieceWidth) {
        const float centre = bounds.min.x + (static_cast<float>(left) + pieceWidth / 2.0f) / scale;
        camera->GetTransform().SetPosition({centre, bounds.Center().y});
        const Image piece = GetSystem<Renderer>().Capture();
        const int columns = std::min(pieceWidth, width - left);
        for (int y = 0; y < height; ++y) std::copy_n(&piece.At(0, y), columns, &map.At(left, y));
    }
    return map;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Draws a whole level to one picture.");
    command.add_option("level", options.level, "The level's name under content/levels, such as 1-01")->required();
    command.add_option("file", options.file, "The PNG to write")->required();
    command.add_option("--scale", options.scale, "Pixels for each unit of the level")->check(CLI::Range(2.0, 120.0));
    CLI11_PARSE(command, argc, argv);

    try {
        RuntimeOptions runtimeOptions = RuntimeOptions::ForThisProgram();
        runtimeOptions.componentTypes = App::ComponentTable();
        Runtime runtime(std::move(runtimeOptions));
        const Rect bounds = BuildLevel(options.level);
        for (int i = 0; i < SETTLE_FRAMES; ++i) runtime.Step(FRAME);
        SceneObject::Create("Grid")->AddComponent<CellGrid>(bounds, 1 / options.scale);
        Photograph(bounds, options.scale).SavePng(options.file);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
