#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace Engine {

struct GlyphBitmap;

/// The letters drawn so far, in white, each at the size it had on screen, packed into a few textures.
class GlyphAtlas {
public:
    /// Outlines and sideways shifts are counted in these fractions of a pixel.
    static constexpr int StepsPerPixel = 4;

    struct Key {
        Font font;
        char32_t character;
        int size;     ///< Pixels, below 4096.
        int outline;  ///< Steps, below 4096.
        int shift;    ///< Steps, less than a pixel.
    };

    struct Entry {
        Texture* texture = nullptr;  ///< None for a blank.
        Vec2 corner{0, 0};           ///< From the pen to the bottom-left, in pixels, y-up.
        Vec2 size{0, 0};
        Vec2 uvBottomLeft{0, 0}, uvTopRight{0, 0};
    };

    static GlyphAtlas& Shared();

    /// Draws the letter into the atlas if it is not there yet.
    const Entry& Find(const Key& key);
    /// Starts afresh if the atlas has grown large. Only between frames: it overwrites what entries point at.
    void Trim();

private:
    Entry Add(const GlyphBitmap& bitmap);
    void MakeRoom(int width, int height);

    std::deque<Texture> pages;
    std::unordered_map<std::uint64_t, Entry> entries;

    // Letters fill a page in rows. The next one goes here.
    std::size_t page = 0;
    int x = 0, y = 0, rowHeight = 0;
};

}  // namespace Engine
