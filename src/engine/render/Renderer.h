#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/Image.h"
#include "engine/render/Window.h"
#include "engine/scene/System.h"

namespace Engine {

/// Draws every Drawable: each frame once a window is open, and otherwise only when a picture is asked for.
class Renderer final : public System {
public:
    /// Throws std::runtime_error, with one line for the player, when there is no display.
    void OpenWindow(const WindowOptions& options);

    /// Draws the scene as it stands, at Screen::PixelSize(). Needs no window.
    Image Capture();
    /// The same, into a PNG file.
    void Capture(const std::filesystem::path& png);

    /// Whether every frame is drawn, into a window.
    bool HasWindow() const { return window.has_value(); }
    /// The batches of the frame drawn last.
    int DrawCalls() const { return static_cast<int>(list.batches.size()); }
    /// How many pictures the window's graphics card holds; 0 without a window.
    std::size_t TexturesHeld() const { return window ? window->TexturesHeld() : 0; }
    /// The texts that a player can read now, back to front.
    std::vector<std::string> VisibleTexts();

private:
    friend class Drawable;

    struct Queued {
        std::tuple<Space, SortingLayer, int, float, std::uint64_t> rank;
        Ref<Drawable> drawable;
    };

    void OnInput() override;
    void OnDraw() override;

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void FollowWindowSize();
    /// Fills the queue with what is visible, back to front.
    void QueueVisible();
    /// Fills the draw list.
    void Paint();

    std::vector<Ref<Drawable>> drawables;
    std::vector<Queued> queue;
    DrawList list;
    Painter painter{list};
    std::optional<Window> window;
    /// Frames drawn after a scene's load before the art that none of them drew is let go of.
    static constexpr int ReleaseGraceFrames = 60;
    int framesToRelease = 0;            ///< Counts down from a scene's load; none are due at 0.
    bool releaseBeforeDrawing = false;  ///< For the first frame after a scene replaced the others.
};

}  // namespace Engine
