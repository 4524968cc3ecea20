/*
 * Letters are rendered on first request and served from a map afterwards. Find packs the key into
 * one number and, on a miss, has Add copy the rendered letter onto a page. Trim drops entries and
 * pages together, since an entry left behind would point at overwritten texels.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Typeface.h"

namespace Engine {
namespace {

constexpr std::size_t PagesBeforeTrim = 6;
/// Clear texels around each letter, so that its edges fade out when it is turned or scaled.
constexpr int Margin = 1;

std::uint64_t Pack(const GlyphAtlas::Key& key) {
    // The character sits above 32 bits of other fields. A field too large for its share would run
    // into its neighbour and mix up two letters.
    std::uint64_t bits = key.character;
    bits = bits << 12 | key.size;
    bits = bits << 12 | key.outline;
    bits = bits << 4 | key.shift;
    return bits << 4 | static_cast<unsigned>(key.font);
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    static GlyphAtlas atlas;
    return atlas;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Key& key) {
    if (const auto known = entries.find(Pack(key)); known != entries.end()) return known->second;

    const float step = 1.0f / StepsPerPixel;
    const GlyphBitmap bitmap =
        Typeface::Of(key.font).Render(key.character, key.size, key.outline * step, key.shift * step);
    return entries[Pack(key)] = Add(bitmap);
}

void GlyphAtlas::Trim() {
    if (pages.FullPages() < PagesBeforeTrim) return;
    entries.clear();
    pages.Reset();
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * Margin, height = bitmap.height + 2 * Margin;
    // The empty entry is stored as well, so a blank is not rendered again.
    if (bitmap.coverage.empty() || std::max(width, height) > PackedPages::LargestPicture) return {};

    Image picture(width, height);
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            const std::uint8_t value = bitmap.coverage[row * bitmap.width + column];
            picture.At(Margin + column, Margin + row) = {value, value, value, value};
        }
    }
    // With top 9 and 12 rows, height is 14 and the lower edge 9 + 1 - 14 = -4.
    const Vec2 corner(bitmap.left - Margin, bitmap.top + Margin - height);
    return {pages.Add(picture), {corner, corner + Vec2(width, height)}};
}

}  // namespace Engine
