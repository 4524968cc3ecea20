#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/scene/Math.h"

namespace Engine {

class Fields;

/// Lato in three weights, and Vollkorn Bold for titles. Each falls back to WenQuanYi for Chinese.
enum class Font { Regular, Bold, Black, Title };
enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

constexpr auto EnumNames(Font) {
    using enum Font;
    return std::to_array<Named<Font>>({{"Regular", Regular}, {"Bold", Bold}, {"Black", Black}, {"Title", Title}});
}

constexpr auto EnumNames(TextAlign) {
    using enum TextAlign;
    return std::to_array<Named<TextAlign>>({{"Left", Left}, {"Center", Center}, {"Right", Right}});
}

constexpr auto EnumNames(VerticalAlign) {
    using enum VerticalAlign;
    return std::to_array<Named<VerticalAlign>>({{"Top", Top}, {"Middle", Middle}, {"Bottom", Bottom}});
}

/// How a text looks. Lengths are layout pixels.
struct TextStyle {
    Font font = Font::Bold;
    float size = 24;
    float minSize = 0;  ///< When above 0, a text too big for its box shrinks, as far as this size.
    Color color{1, 1, 1, 1};
    float outline = 0;  ///< Width of the outline around each letter.
    Color outlineColor{0.07f, 0.055f, 0.133f, 1};
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1.2f;  ///< Height of a line, in sizes.
    bool wrap = false;         ///< Breaks lines at the box's width.
    bool tags = true;          ///< Obeys `<color=#rrggbb>...</color>`. Off for text that comes from players.

    /// Lists every field above under its name; an owner may call this to take them as its own.
    void Describe(Fields& fields);
    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and placed in a box. Positions are y-up from the box's bottom-left corner.
/// A box of size zero is an anchor point that the text is aligned to. Laying out draws nothing.
class TextLayout {
public:
    /// One character of the text, placed.
    struct Glyph {
        char32_t character = 0;
        Vec2 pen{0, 0};  ///< Its left end on the baseline.
        float advance = 0;
        std::size_t offset = 0;      ///< Where it starts in PlainText().
        std::optional<Color> color;  ///< Set inside a colour tag.
    };

    /// Lays out UTF-8 text. Cheap when nothing but colours changed, so it may be called every frame.
    void Set(std::string_view text, const TextStyle& style, Vec2 box = {0, 0});

    /// The text as it reads, without its tags.
    const std::string& PlainText() const { return plain; }
    const TextStyle& Style() const { return style; }
    /// The size in use: the style's, or less after shrinking.
    float FontSize() const { return fontSize; }
    /// The width of the longest line and the height of all lines.
    Vec2 Size() const { return size; }
    /// The area that the lines take.
    Rect Bounds() const;
    int LineCount() const { return static_cast<int>(lines.size()); }
    float LineHeight() const { return fontSize * style.lineSpacing; }
    /// Whether the text is wider or higher than its box.
    bool Overflows() const;
    std::span<const Glyph> Glyphs() const { return glyphs; }

    /// The bottom of a caret, LineHeight() high, that stands before the given byte of PlainText().
    Vec2 CaretPosition(std::size_t offset) const;
    /// The byte of PlainText() whose caret is nearest to the point.
    std::size_t CaretAt(Vec2 point) const;

private:
    struct Line {
        std::size_t begin = 0, end = 0;  ///< Its glyphs.
        float width = 0;                 ///< Without trailing spaces.
        Vec2 corner{0, 0};               ///< Bottom-left.
        bool splitsWord = false;         ///< It ends inside a word that is wider than the box.
    };

    void Parse();
    void BreakLines();
    Line TakeLine(std::size_t begin);
    bool Fits() const;
    void Align();
    std::size_t OffsetOf(std::size_t glyph) const;

    std::string source;
    std::string plain;
    TextStyle style;
    Vec2 box{0, 0};
    float fontSize = 0;
    Vec2 size{0, 0};
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    std::vector<Color> openColors;  ///< Used while parsing; kept for its memory.
};

}  // namespace Engine
