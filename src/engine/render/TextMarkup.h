#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Math.h"

/// Readers for the pieces of a text. Each removes what it has read from the front of `text`.
namespace Engine::TextMarkup {

/// One UTF-8 character of a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);
/// `<color=#rgb>`, `<color=#rrggbb>`, `<color=#rrggbbaa>` or `<color=red>`; the value may stand in quotes.
std::optional<Color> TakeColorTag(std::string_view& text);
/// `</color>`.
bool TakeColorEnd(std::string_view& text);

}  // namespace Engine::TextMarkup
