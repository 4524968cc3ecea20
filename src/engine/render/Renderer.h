#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Image.h"
#include "engine/render/Window.h"
#include "engine/scene/System.h"

namespace Engine {

/// Draws every Drawable: each frame once a window is open, and otherwise only when a picture is asked for.
class Renderer final : public System {
public:
    Renderer();
    ~Renderer() override;

    /// Throws std::runtime_error, with one line for the player, when there is no display.
    void OpenWindow(const WindowOptions& options);

    /// Draws the scene as it stands, at Screen::PixelSize(). Needs no window.
    Image Capture();
    /// The same, into a PNG file.
    void Capture(const std::filesystem::path& png);

    /// The batches of the frame drawn last.
    int DrawCalls() const;
    /// The texts that a player can read now, back to front.
    std::vector<std::string> VisibleTexts();
};

}  // namespace Engine
