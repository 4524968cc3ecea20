// Draws a clip of a rig as a strip of frames, for whoever animates.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/ComponentTable.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace {

using namespace Engine;

// Measured before the zoom, like the cells: at zoom 2 this margin covers 12 pixels.
constexpr float MARGIN = 6;
constexpr float CAPTION_HEIGHT = 14;
// Neighbouring cells take turns with these two, as on a chessboard.
constexpr Color PAPERS[] = {{0.62f, 0.42f, 0.56f, 1}, {0.58f, 0.39f, 0.53f, 1}};
constexpr Color GUIDE{0.07f, 0.05f, 0.13f, 0.45f};

struct Options {
    std::string rig, clip, file;
    std::string skin = "default";
    int frames = 12;
    int columns = 6;
    float zoom = 2;
};

// One skeleton is moved through all the times, so each frame keeps a pose of its own.
struct Still {
    Pose pose;
    std::string caption;
};

/// Evenly spaced frames, each captioned with its time and the events since the frame before.
std::vector<Still> SampleFrames(const Options& options) {
    const auto skeleton = SceneObject::Create("Figure")->AddComponent<Skeleton>();
    skeleton->SetRig(Rig::Load(options.rig));
    skeleton->SetSkin(options.skin);
    const Clip& clip = skeleton->GetRig()->ClipNamed(options.clip);
    skeleton->Play(clip.name, false);

    // The end of a loop is its first frame again.
    const int steps = std::max(1, clip.loop ? options.frames : options.frames - 1);
    std::vector<Still> frames;
    auto cue = clip.events.begin();
    for (int i = 0; i < options.frames; ++i) {
        // With 12 frames of a clip 1.2 s long, a loop has 12 steps and ends at 1.1, while another
        // clip has 11 steps and ends at exactly 1.2. A single frame is taken at 0, and the lower
        // limit on `steps` keeps it from dividing by zero.
        const float time = clip.length * (static_cast<float>(i) / static_cast<float>(steps));
        skeleton->GetTrack().SetTime(time);
        std::string caption = fmt::format("{:.2f}", time);
        // `cue` carries on from frame to frame, so an event is named once, at the first frame that
        // is not before it. This relies on the events being in order of time. In a loop, those
        // after the last frame taken are not named.
        for (; cue != clip.events.end() && cue->time <= time; ++cue) caption += " " + cue->name;
        frames.push_back({skeleton->CurrentPose(), caption});
    }
    return frames;
}

/// Lays the frames out in rows of equal cells, with lines through each figure's origin.
class Strip final : public Drawable {
public:
    explicit Strip(const Options& options)
        : Drawable(Engine::Space::Screen),
          frames(SampleFrames(options)),
          columns(std::min(options.columns, options.frames)),
          zoom(options.zoom) {
        // One cell has to hold the bounds of all the poses, so that the figure moves within equal
        // cells and can be compared between them.
        for (const Still& frame : frames) {
            const Rect bounds = frame.pose.Bounds();
            cell = {glm::min(cell.min, bounds.min), glm::max(cell.max, bounds.max)};
        }
        // Rounded outwards to whole units before the margins are added. The caption's room is
        // added only to the minimum, which is the bottom edge because y points up.
        cell = {glm::floor(cell.min) - Vec2(MARGIN, MARGIN + CAPTION_HEIGHT), glm::ceil(cell.max) + MARGIN};
    }

    // The integer division rounds the rows up: with 6 columns, 12 frames need 2 rows and 13 need
    // 3.
    Vec2 PixelSize() const { return cell.Size() * Vec2(columns, (std::ssize(frames) + columns - 1) / columns) * zoom; }

    void Draw(Painter& painter) override {
        // Straight to pixels, y-up from the top-left corner.
        painter.SetView(Affine::From(Vec2(0), 0, {zoom, -zoom}));
        for (int i = 0; i < std::ssize(frames); ++i) {
            const int column = i % columns, row = i / columns;
            // Moves the cell's lower left corner into place. Rows go down into negative y: with
            // cells 100 high, row 0 spans -100 to 0 and row 1 spans -200 to -100.
            painter.SetTransform(Affine::From(cell.Size() * Vec2(column, -row - 1) - cell.min));
            painter.FillRect(cell, PAPERS[(column + row) % 2]);
            // Dividing by the zoom makes the guides one pixel thick at any zoom.
            painter.FillRect({{cell.min.x, -1 / zoom}, {cell.max.x, 0}}, GUIDE);
            painter.FillRect({{0, -MARGIN}, {1 / zoom, cell.max.y}}, GUIDE);
            frames[i].pose.Draw(painter, 1);
            DrawCaption(painter, frames[i].caption);
        }
    }

private:
    void DrawCaption(Painter& painter, const std::string& caption) const {
        TextLayout text;
        text.Set(caption, {.size = 10, .align = TextAlign::Left, .verticalAlign = VerticalAlign::Bottom});
        painter.DrawText(text, cell.min + MARGIN / 2);
    }

    std::vector<Still> frames;
    int columns;
    float zoom;
    Rect cell;
};

/// The top-left corner of a screen that is large enough, and of a shape that gets no bars.
Image CaptureCorner(int width, int height) {
    // Keeps the screen's width between one and a half times and twice its height. A strip of
    // 1200x200 is taken on a screen of 1200x600, and one of 100x600 on 900x600.
    Screen::SetPixelSize(std::max(width, height * 3 / 2), std::max(height, width / 2));
    const Image screen = GetSystem<Renderer>().Capture();
    Image corner(width, height);
    // The screen's rows may be longer than the picture's, so they are copied one by one.
    for (int y = 0; y < height; ++y) std::copy_n(&screen.At(0, y), width, &corner.At(0, y));
    return corner;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App command("Draws a clip of a rig as a strip of frames.");
    command.add_option("rig", options.rig, "Path under content/rigs, such as heroes/Veyko")->required();
    command.add_option("clip", options.clip, "Name of the clip")->required();
    command.add_option("file", options.file, "The PNG to write")->required();
    command.add_option("--skin", options.skin, "Name of the skin");
    command.add_option("--frames", options.frames, "How many frames")->check(CLI::Range(1, 200));
    command.add_option("--columns", options.columns, "Frames in a row")->check(CLI::Range(1, 200));
    command.add_option("--zoom", options.zoom, "Pixels for each SVG pixel")->check(CLI::Range(0.25, 8.0));
    CLI11_PARSE(command, argc, argv);

    try {
        RuntimeOptions runtimeOptions = RuntimeOptions::ForThisProgram();
        runtimeOptions.componentTypes = App::ComponentTable();
        // Has to exist before the first scene object is created, and lives until the picture is
        // saved.
        Runtime runtime(std::move(runtimeOptions));
        // `Strip` samples and measures its frames in its constructor, so the size is known before
        // anything is drawn. A fraction of a pixel, possible at uneven zooms, is cut off. The
        // object stays in the scene, where the capture below draws it.
        const glm::ivec2 size(SceneObject::Create("Strip")->AddComponent<Strip>(options)->PixelSize());
        CaptureCorner(size.x, size.y).SavePng(options.file);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
