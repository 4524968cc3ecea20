/*
 * Lays a text out in a box, and converts between text offsets and caret positions. Set runs the
 * steps in order: Parse strips the colour tags and makes glyphs, BreakLines divides them into
 * lines at the current font size, repeated with smaller sizes while the text does not fit, and
 * Align moves the lines into place. Until Align runs, a glyph's pen is relative to its line;
 * afterwards it is in the box's coordinates, y-up. Offsets count bytes of the plain text, without
 * tags.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Fields.h"
#include "engine/render/TextMarkup.h"
#include "engine/render/Typeface.h"

namespace Engine {
namespace {

/// Lets a text fit a box that was made from its own measured size.
constexpr float Slack = 0.01f;

// Includes tabs and line ends, which sort below the space.
bool IsSpace(char32_t character) {
    return character <= U' ' || character == U'\u3000';
}

/// Chinese is written without spaces, and may break between any two characters.
bool IsIdeographic(char32_t character) {
    return character >= U'\u2E80';
}

// The order of the tests matters. A space stays on the line of the word before it, and the
// punctuation rules override the freedom to break beside an ideograph. Two Latin letters never
// break here.
bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst = U"，。、！？：；）》」』】”…,.!?:;)%";
    constexpr std::u32string_view neverLast = U"（《「『【“(";
    if (IsSpace(after)) return false;
    if (IsSpace(before)) return true;
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos) return false;
    return IsIdeographic(before) || IsIdeographic(after);
}

// Takes a copy of the first style, so that its colours can be made equal before everything else is
// compared.
bool LaysOutAlike(TextStyle a, const TextStyle& b) {
    a.color = b.color;
    a.outlineColor = b.outlineColor;
    return a == b;
}

/// How much of the spare room lies to the left of a line.
float ShareBefore(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

/// How much of the spare room lies under the text.
float ShareBelow(VerticalAlign align) {
    return align == VerticalAlign::Bottom ? 0 : align == VerticalAlign::Middle ? 0.5f : 1;
}

}  // namespace

void TextStyle::Describe(Fields& fields) {
    fields("font", font)("size", size)("minSize", minSize)("color", color);
    fields("outline", outline)("outlineColor", outlineColor);
    fields("align", align)("verticalAlign", verticalAlign)("lineSpacing", lineSpacing)("wrap", wrap)("tags", tags);
    fields.Check(size > 0, "size", "must be positive");
}

void TextLayout::Set(std::string_view text, const TextStyle& newStyle, Vec2 newBox) {
    // BreakLines leaves at least one line even for an empty text, so having none means that
    // nothing has been laid out yet.
    const bool unchanged = !lines.empty() && text == source && newBox == box && LaysOutAlike(newStyle, style);
    // Stored even when the layout is kept, as the colours may have changed.
    style = newStyle;
    if (unchanged) return;

    source = text;
    box = newBox;
    fontSize = style.size;
    Parse();
    BreakLines();
    // From size 20 with a minimum of 17.5 this tries 19, 18 and 17.5, then stops even if the text
    // still does not fit. A minimum of 0 turns shrinking off. The glyphs do not depend on the
    // size, so they are not parsed again.
    while (style.minSize > 0 && fontSize > style.minSize && !Fits()) {
        fontSize = std::max(fontSize - 1, style.minSize);
        BreakLines();
    }
    Align();
}

void TextLayout::Parse() {
    plain.clear();
    glyphs.clear();
    openColors.clear();
    for (std::string_view rest = source; !rest.empty();) {
        if (style.tags) {
            if (const auto color = TextMarkup::TakeColorTag(rest)) {
                openColors.push_back(*color);
                continue;
            }
            if (TextMarkup::TakeColorEnd(rest)) {
                // An end tag with no open colour is dropped. Otherwise the colour of the enclosing
                // tag applies again.
                if (!openColors.empty()) openColors.pop_back();
                continue;
            }
        }
        // TakeCharacter advances `rest`, so the start is kept to copy the character's bytes. The
        // offset is read before they are appended.
        const char* start = rest.data();
        glyphs.push_back({.character = TextMarkup::TakeCharacter(rest), .offset = plain.size()});
        if (!openColors.empty()) glyphs.back().color = openColors.back();
        plain.append(start, rest.data());
    }
}

void TextLayout::BreakLines() {
    lines.clear();
    // Runs once even without glyphs, so that there is always a line for the maximum width and the
    // caret.
    do {
        lines.push_back(TakeLine(lines.empty() ? 0 : lines.back().end));
    } while (lines.back().end < glyphs.size());
    // A line end belongs to the line that it closes, so after a final one an empty line is added
    // for the caret to stand on.
    if (plain.ends_with('\n')) lines.push_back({glyphs.size(), glyphs.size()});
    size = {std::ranges::max(lines, {}, &Line::width).width, LineCount() * LineHeight()};
}

// Takes as many glyphs as fit and goes back to the last allowed break when one does not. With
// advances of 10 and a box 35 wide, "aa bb" reaches 40 at the first b, so the line ends before it
// with a width of 20.
TextLayout::Line TextLayout::TakeLine(std::size_t begin) {
    Typeface& typeface = Typeface::Of(style.font);
    const bool wraps = style.wrap && box.x > 0;
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    float x = 0;

    for (; line.end < glyphs.size(); ++line.end) {
        Glyph& glyph = glyphs[line.end];
        const bool isFirst = line.end == begin;
        if (!isFirst) {
            const char32_t previous = glyphs[line.end - 1].character;
            if (previous == U'\n') break;
            // The copy keeps the end and width that the line has here, before the current glyph.
            if (MayBreakBetween(previous, glyph.character)) atLastBreak = line;
            x += typeface.Kerning(previous, glyph.character) * fontSize;
        }
        glyph.pen.x = x;
        glyph.advance = typeface.Advance(glyph.character) * fontSize;
        x += glyph.advance;
        // A space moves the pen but neither widens the line nor forces a break, so trailing spaces
        // do not disturb alignment.
        if (IsSpace(glyph.character)) continue;

        // The first glyph is accepted however wide it is; otherwise a narrow box would yield empty
        // lines without end.
        if (wraps && !isFirst && x > box.x + Slack) {
            // Copies made at a break do not carry this mark, so it is returned only when the line
            // had no break to go back to. Fits then asks for a smaller font.
            line.splitsWord = true;
            return atLastBreak.value_or(line);
        }
        line.width = x;
    }
    return line;
}

bool TextLayout::Fits() const {
    return !Overflows() && std::ranges::none_of(lines, &Line::splitsWord);
}

void TextLayout::Align() {
    // Capitals stand in the middle of their line, which is what looks centred on a button.
    const float baseline = (LineHeight() - Typeface::Of(style.font).CapHeight() * fontSize) / 2;
    // Starts at the top of the text and goes down. With a box 100 high, two lines of 20 and middle
    // alignment, y starts at 70 and the lines stand at 50 and 30.
    float y = (box.y - size.y) * ShareBelow(style.verticalAlign) + size.y;
    for (Line& line : lines) {
        y -= LineHeight();
        line.corner = {(box.x - line.width) * ShareBefore(style.align), y};
        // Adds the line's corner to a pen that is still relative, so this must run once after
        // BreakLines and not again.
        for (std::size_t i = line.begin; i < line.end; ++i)
            glyphs[i].pen = line.corner + Vec2(glyphs[i].pen.x, baseline);
    }
}

Rect TextLayout::Bounds() const {
    const Vec2 corner = (box - size) * Vec2(ShareBefore(style.align), ShareBelow(style.verticalAlign));
    return {corner, corner + size};
}

bool TextLayout::Overflows() const {
    // A side of 0 sets no limit.
    return (box.x > 0 && size.x > box.x + Slack) || (box.y > 0 && size.y > box.y + Slack);
}

std::size_t TextLayout::OffsetOf(std::size_t glyph) const {
    return glyph < glyphs.size() ? glyphs[glyph].offset : plain.size();
}

Vec2 TextLayout::CaretPosition(std::size_t offset) const {
    if (lines.empty()) return {0, 0};
    // An offset inside a character of several bytes moves on to the next character.
    for (const Line& line : lines)
        for (std::size_t i = line.begin; i < line.end; ++i)
            if (glyphs[i].offset >= offset) return {glyphs[i].pen.x, line.corner.y};

    const Line& last = lines.back();
    // An offset past the last glyph lands after it, or at the corner of an empty last line.
    return last.begin == last.end ? last.corner : Vec2(glyphs.back().pen.x + glyphs.back().advance, last.corner.y);
}

std::size_t TextLayout::CaretAt(Vec2 point) const {
    if (lines.empty()) return 0;
    // Lines run from top to bottom, so the first whose lower edge is not above the point holds it.
    // The last line is left out of the search and serves points below the text.
    const auto line =
        std::find_if(lines.begin(), lines.end() - 1, [&](const Line& each) { return point.y >= each.corner.y; });
    // A point on the left half of a glyph puts the caret before it, and one on the right half
    // after it.
    for (std::size_t i = line->begin; i < line->end; ++i)
        if (point.x < glyphs[i].pen.x + glyphs[i].advance / 2) return glyphs[i].offset;

    // The end of any line but the last is the start of the next, so stop before the character that ends it.
    return OffsetOf(line == lines.end() - 1 ? line->end : line->end - 1);
}

}  // namespace Engine
