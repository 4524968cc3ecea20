#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/PackedPages.h"
#include "engine/render/TextLayout.h"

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
        PackedPages::Place place;  ///< Without a texture for a blank.
        Rect area;                 ///< Around the pen, in pixels, y-up.
    };

    static GlyphAtlas& Shared();

    /// Draws the letter into the atlas if it is not there yet.
    const Entry& Find(const Key& key);
    /// Starts afresh if the atlas has grown large. Only between frames: it overwrites what entries point at.
    void Trim();

private:
    Entry Add(const GlyphBitmap& bitmap);

    PackedPages pages;
    std::unordered_map<std::uint64_t, Entry> entries;
};

}  // namespace Engine
