#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Typeface.h"

namespace Engine {
namespace {

constexpr int PageSize = 1024;
constexpr std::size_t PagesBeforeTrim = 6;
/// Clear texels around each letter, so that its edges fade out when it is turned or scaled.
constexpr int Margin = 1;

std::uint64_t Pack(const GlyphAtlas::Key& key) {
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
    if (page < PagesBeforeTrim) return;
    entries.clear();
    for (Texture& texture : pages) std::ranges::fill(texture.Edit().Pixels(), Pixel{});
    page = 0;
    x = y = rowHeight = 0;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    const int width = bitmap.width + 2 * Margin, height = bitmap.height + 2 * Margin;
    if (bitmap.coverage.empty() || std::max(width, height) > PageSize) return {};
    MakeRoom(width, height);

    Image& image = pages[page].Edit();
    for (int row = 0; row < bitmap.height; ++row) {
        for (int column = 0; column < bitmap.width; ++column) {
            const std::uint8_t value = bitmap.coverage[row * bitmap.width + column];
            image.At(x + Margin + column, y + Margin + row) = {value, value, value, value};
        }
    }

    const Entry entry{.texture = &pages[page],
                      .corner = Vec2(bitmap.left - Margin, bitmap.top + Margin - height),
                      .size = Vec2(width, height),
                      .uvBottomLeft = Vec2(x, y + height) / float{PageSize},
                      .uvTopRight = Vec2(x + width, y) / float{PageSize}};
    x += width;
    rowHeight = std::max(rowHeight, height);
    return entry;
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (x + width > PageSize) {
        y += rowHeight;
        x = rowHeight = 0;
    }
    if (y + height > PageSize) {
        ++page;
        x = y = rowHeight = 0;
    }
    while (pages.size() <= page) pages.emplace_back(Image(PageSize, PageSize));
}

}  // namespace Engine
