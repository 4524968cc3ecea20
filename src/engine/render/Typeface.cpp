/*
 * Measures and draws single characters from one font file, turning to a shared fallback file for
 * those it lacks. Find decides once per character which file and glyph serve it, and advances,
 * kerning and rendering all build on that answer. Letters and kernings are cached in font sizes,
 * while bitmaps are made afresh on each call. Shaping reuses one buffer and rendering one glyph
 * slot per file, without locks, so calls must not overlap, not even on two typefaces that share
 * the fallback.
 */
#include "engine/render/Typeface.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>

namespace Engine {
namespace {

struct FontSource {
    const char* file;
    float fallbackWeight;  ///< The fallback has one weight only; its strokes are thickened by this to match.
};

constexpr const char* FontFolder = "/usr/share/fonts/truetype";
/// In the order of Font.
constexpr std::array<FontSource, 4> Sources{{
    {"lato/Lato-Regular.ttf", 0},
    {"lato/Lato-Bold.ttf", 0.018f},
    {"lato/Lato-Black.ttf", 0.03f},
    {"vollkorn/Vollkorn-Bold.ttf", 0.024f},
}};
constexpr const char* FallbackFile = "wqy/wqy-microhei.ttc";

/// One glyph for each character, and digits as tall as capitals.
constexpr std::array<hb_feature_t, 4> Features{{
    {HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u},
    {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0u},
    {HB_TAG('c', 'a', 'l', 't'), 0, 0, ~0u},
    {HB_TAG('l', 'n', 'u', 'm'), 1, 0, ~0u},
}};

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

/// Adds the shape's coverage to `bitmap`, whose place is already set.
void Fill(FT_Library library, FT_Outline& shape, GlyphBitmap& bitmap) {
    // The shape is drawn into a zeroed buffer of its own and then added with a ceiling of 255, so
    // stroke and letter join without wrapping: 200 and 100 give 255.
    std::vector<std::uint8_t> coverage(bitmap.coverage.size());
    FT_Bitmap target{};
    target.width = target.pitch = bitmap.width;
    target.rows = bitmap.height;
    target.buffer = coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    // Moves the bitmap's bottom-left corner to the origin, where FreeType starts drawing. With top
    // 20 and height 25 the bottom is at -5, so the shape rises by 320 units. The caller's outline
    // stays moved.
    FT_Outline_Translate(&shape, -bitmap.left * 64, (bitmap.height - bitmap.top) * 64);
    FT_Outline_Get_Bitmap(library, &shape, &target);
    std::ranges::transform(bitmap.coverage, coverage, bitmap.coverage.begin(),
                           [](int a, int b) { return static_cast<std::uint8_t>(std::min(a + b, 255)); });
}

// Rounds outwards to whole pixels, so no edge is cut off. A shape from -0.5 to 10 with a margin of
// 2 gets left -3, right 12 and width 15. The control box may exceed the ink but is never smaller.
GlyphBitmap BlankAround(const FT_Outline& shape, float margin) {
    FT_BBox box;
    FT_Outline_Get_CBox(&shape, &box);
    GlyphBitmap bitmap;
    bitmap.left = static_cast<int>(std::floor(box.xMin / 64.0f - margin));
    bitmap.top = static_cast<int>(std::ceil(box.yMax / 64.0f + margin));
    bitmap.width = static_cast<int>(std::ceil(box.xMax / 64.0f + margin)) - bitmap.left;
    bitmap.height = bitmap.top - static_cast<int>(std::floor(box.yMin / 64.0f - margin));
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
    return bitmap;
}

}  // namespace

/// One font file: HarfBuzz chooses and spaces its glyphs, FreeType draws them.
class Typeface::File {
public:
    struct Shaped {
        unsigned firstGlyph;  ///< 0 when the file lacks it.
        float advance;        ///< Of the whole text.
    };

    explicit File(const char* name) {
        const std::filesystem::path path = std::filesystem::path(FontFolder) / name;
        FT_Init_FreeType(&library);
        // Both libraries open face 0 of the same file, so a glyph number from HarfBuzz means the
        // same glyph to FreeType.
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            // The destructor does not run when a constructor throws, so the library is released by
            // hand.
            FT_Done_FreeType(library);
            throw std::runtime_error(fmt::format("The font {} is not installed", path.string()));
        }
        hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
        hb_face_t* tables = hb_face_create(blob, 0);
        shaper = hb_font_create(tables);
        buffer = hb_buffer_create();
        // The font holds a reference to its face and the face one to the blob, so only our own
        // references end here.
        hb_face_destroy(tables);
        hb_blob_destroy(blob);
    }
    File(const File&) = delete;
    ~File() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        FT_Done_FreeType(library);  // The face goes with it.
    }

    // Opened when a character is first missing from a main font, and shared by all typefaces.
    // Throws when the file is not installed.
    static File& Fallback() {
        static File fallback(FallbackFile);
        return fallback;
    }

    Shaped Shape(std::initializer_list<std::uint32_t> text) {
        hb_buffer_clear_contents(buffer);
        hb_buffer_add_utf32(buffer, text.begin(), static_cast<int>(text.size()), 0, -1);
        // Clearing the buffer also resets direction and script, so they are set again for each
        // text.
        hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
        hb_shape(shaper, buffer, Features.data(), Features.size());

        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        if (count == 0) return {0, 0};
        float advance = 0;
        for (const hb_glyph_position_t& position : std::span(positions, count)) advance += position.x_advance;
        // After shaping, `codepoint` holds a glyph number. The font's default scale is its units
        // per em, so an advance of 1160 in a font of 2000 units becomes 0.58 sizes.
        return {hb_buffer_get_glyph_infos(buffer, nullptr)->codepoint, advance / face->units_per_EM};
    }

    float HeightOf(char32_t character) {
        hb_glyph_extents_t extents{};
        hb_font_get_glyph_extents(shaper, Shape({character}).firstGlyph, &extents);
        return static_cast<float>(extents.y_bearing) / face->units_per_EM;
    }

    GlyphBitmap Render(unsigned glyph, int size, float thickening, float outline, float shift) {
        FT_Set_Pixel_Sizes(face, 0, size);
        // Without hinting the shape keeps its true proportions, in step with the unhinted
        // advances.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return {};
        FT_Outline& shape = face->glyph->outline;
        // A space has no points and yields an empty bitmap.
        if (shape.n_points == 0) return {};
        if (thickening > 0) FT_Outline_Embolden(&shape, ToFixed(thickening));
        // Emboldening grows the shape to the right and upwards, so moving it back by half keeps it
        // centred. This comes before the bitmap is measured, so that the shifted shape fits.
        FT_Outline_Translate(&shape, ToFixed(shift - thickening / 2), ToFixed(-thickening / 2));

        GlyphBitmap bitmap = BlankAround(shape, outline);
        // The stroke must come first: it copies the glyph's outline, which Fill then moves.
        if (outline > 0) FillStroke(outline, bitmap);
        Fill(library, shape, bitmap);
        return bitmap;
    }

private:
    /// Adds a pen stroke along the edges of the glyph loaded last.
    void FillStroke(float radius, GlyphBitmap& bitmap) {
        FT_Glyph stroke = nullptr;
        if (FT_Get_Glyph(face->glyph, &stroke) != 0) return;
        FT_Stroker pen = nullptr;
        FT_Stroker_New(library, &pen);
        // The pen reaches `radius` to either side of the edge. Round joins keep corners within
        // that distance, and so within the margin left around the shape.
        FT_Stroker_Set(pen, ToFixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // On success the stroked glyph replaces the copy, which is freed; on failure the copy
        // remains. Either way one glyph is left to release below.
        if (FT_Glyph_Stroke(&stroke, pen, true) == 0)
            Fill(library, reinterpret_cast<FT_OutlineGlyph>(stroke)->outline, bitmap);
        FT_Stroker_Done(pen);
        FT_Done_Glyph(stroke);
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
};

Typeface& Typeface::Of(Font font) {
    static std::array<std::unique_ptr<Typeface>, Sources.size()> typefaces;
    const auto index = static_cast<std::size_t>(font);
    // The font's value indexes Sources, so both must keep the same order. If opening throws, the
    // slot stays empty and the next call tries again.
    if (!typefaces[index]) typefaces[index].reset(new Typeface(Sources[index].file, Sources[index].fallbackWeight));
    return *typefaces[index];
}

// `file` is declared before `capHeight`, so it is already open when the H is measured.
Typeface::Typeface(const char* path, float fallbackWeight)
    : file(std::make_unique<File>(path)), fallbackWeight(fallbackWeight), capHeight(file->HeightOf(U'H')) {}

// Defined here because destroying the pointer needs the complete File type.
Typeface::~Typeface() = default;

float Typeface::Advance(char32_t character) {
    return character < U' ' ? 0 : Find(character).advance;
}

float Typeface::Kerning(char32_t first, char32_t second) {
    if (first < U' ' || second < U' ') return 0;
    // Kerning exists only within one file, so a pair with a fallback letter gets 0.
    if (Find(first).file != file.get() || Find(second).file != file.get()) return 0;
    // The first character fills the upper 32 bits, which keeps AV and VA apart. The value is the
    // pair's advance less both single ones: 1.10 - 0.65 - 0.55 gives -0.10.
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{first} << 32 | second);
    if (isNew) entry->second = file->Shape({first, second}).advance - Advance(first) - Advance(second);
    return entry->second;
}

GlyphBitmap Typeface::Render(char32_t character, int size, float outline, float shift) {
    const Letter& letter = Find(character);
    // The weight is a share of the size: 0.03 at 40 pixels thickens a fallback letter by 1.2
    // pixels.
    const float thickening = letter.file == file.get() ? 0 : fallbackWeight * size;
    return letter.file->Render(letter.glyph, size, thickening, outline, shift);
}

const Typeface::Letter& Typeface::Find(char32_t character) {
    if (const auto known = letters.find(character); known != letters.end()) return known->second;

    File* source = file.get();
    File::Shaped shaped = source->Shape({character});
    // Glyph 0 stands for a missing character. If the fallback lacks it too, its glyph 0 is stored
    // and drawn, and the search is not repeated.
    if (shaped.firstGlyph == 0) {
        source = &File::Fallback();
        shaped = source->Shape({character});
    }
    // References to the map's elements survive its growth, so callers may hold one while other
    // letters are added.
    return letters[character] = {source, shaped.firstGlyph, shaped.advance};
}

}  // namespace Engine
