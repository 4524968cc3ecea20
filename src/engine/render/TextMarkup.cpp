/*
 * Reads a text piece by piece from the front of a view. The tag readers consume input only once
 * the whole tag is understood, so a caller can try them first and fall back to TakeCharacter,
 * which takes at least one byte from a text that is not empty and so keeps a reading loop moving.
 */
#include "engine/render/TextMarkup.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <utility>

namespace Engine::TextMarkup {
namespace {

constexpr char32_t Replacement = U'\uFFFD';
constexpr char32_t LastCharacter = 0x10FFFF;

constexpr std::pair<std::string_view, std::string_view> NamedColors[] = {
    {"white", "#ffffff"}, {"black", "#000000"},  {"grey", "#808080"},   {"red", "#ff4a3d"},    {"green", "#6fdc7a"},
    {"blue", "#5aa9ff"},  {"yellow", "#ffd873"}, {"orange", "#ff9f43"}, {"purple", "#c58bff"}, {"cyan", "#7fe3ff"},
};

std::optional<Color> ParseHex(std::string_view digits) {
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // Reading must reach the end, so a stray letter fails here. An empty value gets past this and
    // is turned down by the length checks.
    if (std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;

    // Index 0 is the last digit: for f80, nibble(2) is 15 and gives 1.0, nibble(1) is 8 and gives
    // 0.53.
    const auto nibble = [&](int index) { return (bits >> 4 * index & 15) / 15.0f; };
    const auto byte = [&](int index) { return (bits >> 8 * index & 255) / 255.0f; };
    if (digits.size() == 3) return Color{nibble(2), nibble(1), nibble(0), 1};
    if (digits.size() == 6) return Color{byte(2), byte(1), byte(0), 1};
    if (digits.size() == 8) return Color{byte(3), byte(2), byte(1), byte(0)};
    return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"')) value = value.substr(1, value.size() - 2);
    for (const auto& [name, hex] : NamedColors)
        if (value == name) value = hex;
    return value.starts_with('#') ? ParseHex(value.substr(1)) : std::nullopt;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones of the first byte give the length: C3 A9 has two, which leaves 3, and 3 <<
    // 6 | 0x29 is U+00E9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, since it may start the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= LastCharacter ? character : Replacement;
}

std::optional<Color> TakeColorTag(std::string_view& text) {
    constexpr std::string_view opening = "<color=";
    if (!text.starts_with(opening)) return std::nullopt;
    const std::size_t end = text.find('>');
    if (end == text.npos) return std::nullopt;

    const auto color = ParseColor(text.substr(opening.size(), end - opening.size()));
    // An unknown colour leaves the text untouched, tag included.
    if (color) text.remove_prefix(end + 1);
    return color;
}

bool TakeColorEnd(std::string_view& text) {
    constexpr std::string_view tag = "</color>";
    if (!text.starts_with(tag)) return false;
    text.remove_prefix(tag.size());
    return true;
}

}  // namespace Engine::TextMarkup
