#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/TextLayout.h"

namespace Engine {

/// How much of each pixel a letter covers, in rows from the top.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  ///< From the pen to the top-left corner, y-up.
    std::vector<std::uint8_t> coverage;
};

/// A font file, with another behind it for the characters that it lacks. Lengths are in font sizes and unhinted,
/// so a text breaks in the same places at every window size.
class Typeface {
public:
    /// Opens the font on first use. Throws when it is not installed.
    static Typeface& Of(Font font);
    ~Typeface();

    /// 0 for a control character.
    float Advance(char32_t character);
    /// What to add to the first character's advance when the second follows it.
    float Kerning(char32_t first, char32_t second);
    float CapHeight() const { return capHeight; }

    /// The letter at a size in pixels, grown by `outline` pixels all round and moved right by `shift` of a pixel.
    GlyphBitmap Render(char32_t character, int size, float outline, float shift);

private:
    class File;
    struct Letter {
        File* file;
        unsigned glyph;
        float advance;
    };

    Typeface(const char* path, float fallbackWeight);
    const Letter& Find(char32_t character);

    std::unique_ptr<File> file;
    float fallbackWeight;
    float capHeight;
    std::unordered_map<char32_t, Letter> letters;
    std::unordered_map<std::uint64_t, float> kernings;
};

}  // namespace Engine
