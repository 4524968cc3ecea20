#pragma once

#include <memory>
#include <string>

namespace Engine {

class Image;
struct DrawList;

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool software = false;  ///< Draws on the processor even where OpenGL is at hand.
};

/// A resizable window that shows draw lists: through OpenGL where there is one, else through the Rasterizer.
/// Its events arrive in SDL's queue, which the input code reads.
class Window {
public:
    /// Throws std::runtime_error, with one line for the player, when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// In pixels.
    int Width() const;
    int Height() const;
    bool IsAccelerated() const;

    /// Shows the list. `copy`, if given, receives the picture as the window drew it.
    void Present(const DrawList& list, Image* copy = nullptr);
    /// Remembers the pictures that `list` draws, for ReleaseTexturesNotDrawn.
    void NoteTexturesDrawn(const DrawList& list);
    /// Lets the graphics card go of the pictures from files that no list noted since the last call draws; they are
    /// read again when they are next drawn.
    void ReleaseTexturesNotDrawn();
    /// The same for the pictures that `list` does not draw, whatever was noted before.
    void ReleaseTexturesNotIn(const DrawList& list);
    /// How many pictures the graphics card holds; 0 where there is none.
    std::size_t TexturesHeld() const;

private:
    struct Native;
    std::unique_ptr<Native> native;
};

}  // namespace Engine
