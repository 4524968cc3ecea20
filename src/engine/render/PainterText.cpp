#include <algorithm>
#include <cmath>

#include "engine/render/GlyphAtlas.h"
#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"

namespace Engine {
namespace {

constexpr int Steps = GlyphAtlas::StepsPerPixel;
/// Up to this size in pixels, letters are drawn for each whole size and laid on the pixel grid.
constexpr float LargestExactSize = 64;
/// Larger ones come in steps and are scaled, so that a text that swells does not flood the atlas.
constexpr float LargeSizeStep = 8;
constexpr float LargestSize = 256;

int AtlasSizeFor(float pixels) {
    if (pixels <= LargestExactSize) return static_cast<int>(std::lround(pixels));
    return static_cast<int>(std::min(std::ceil(pixels / LargeSizeStep) * LargeSizeStep, LargestSize));
}

/// Whether a map to pixels shows text unturned, unmirrored and in proportion.
bool IsUpright(const Affine& toPixels) {
    const float scale = toPixels.xAxis.x, tolerance = scale * 0.001f;
    return std::abs(toPixels.xAxis.y) < tolerance && glm::distance(toPixels.yAxis, Vec2(0, -scale)) < tolerance;
}

}  // namespace

void Painter::DrawText(const TextLayout& text, Vec2 origin) {
    // All outlines go first, or each would cut into the letter before it.
    if (text.Style().outline > 0) DrawGlyphs(text, origin, true);
    DrawGlyphs(text, origin, false);
}

void Painter::DrawGlyphs(const TextLayout& text, Vec2 origin, bool outlines) {
    const TextStyle& style = text.Style();
    const float pixels = text.FontSize() * std::max(glm::length(toPixels.xAxis), glm::length(toPixels.yAxis));
    if (!(pixels >= 1) || tint.a <= 0) return;

    const int size = AtlasSizeFor(pixels);
    const float unitsPerTexel = text.FontSize() / size;
    const float outlineTexels = outlines ? std::min(style.outline / unitsPerTexel, LargestSize) : 0;
    const bool onGrid = pixels <= LargestExactSize && IsUpright(toPixels);
    const Vec2 reach(2 * pixels);
    const Rect nearClip{Clip().min - reach, Clip().max + reach};

    for (const TextLayout::Glyph& glyph : text.Glyphs()) {
        const Vec2 pen = toPixels.Point(origin + glyph.pen);
        if (glyph.advance == 0 || !nearClip.Contains(pen)) continue;

        GlyphAtlas::Key key{style.font, glyph.character, size, static_cast<int>(std::lround(outlineTexels * Steps)), 0};
        Affine placement{toPixels.xAxis * unitsPerTexel, toPixels.yAxis * unitsPerTexel, pen};
        if (onGrid) {
            // One texel a pixel keeps the letter sharp. What is left of its position is drawn into the letter itself.
            const float x = std::round(pen.x * Steps) / Steps;
            placement = {{1, 0}, {0, -1}, {std::floor(x), std::round(pen.y)}};
            key.shift = static_cast<int>((x - std::floor(x)) * Steps);
        }

        const auto& [place, area] = GlyphAtlas::Shared().Find(key);
        if (!place.texture) continue;
        const Color color = outlines ? style.outlineColor : glyph.color.value_or(style.color.WithAlpha(1));
        AddQuad(*place.texture, placement, area, {place.uvBottomLeft, place.uvTopRight},
                color.WithAlpha(color.a * style.color.a));
    }
}

}  // namespace Engine
