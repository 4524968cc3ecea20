/*
 * Translates between keys and their names through one table, in which a name's index is the key's
 * enum value. The assertion checks only the number of names, so both lists must also be kept in
 * the same order.
 */
#include "engine/platform/Key.h"

#include <algorithm>
#include <iterator>

namespace Engine {
namespace {

// clang-format off
constexpr std::string_view Names[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Escape", "Backspace", "Delete", "Enter", "Space", "Tab", "Left", "Right", "Up", "Down", "Home", "End",
};
// clang-format on
static_assert(std::size(Names) == KeyCount);

}  // namespace

std::string_view KeyName(Key key) {
    return Names[static_cast<std::size_t>(key)];
}

std::optional<Key> FindKey(std::string_view name) {
    const auto* found = std::ranges::find(Names, name);
    if (found == std::end(Names)) return std::nullopt;
    // "7" stands at index 33, after 26 letters and seven digits, and so becomes Digit7. Case
    // counts: "escape" finds nothing.
    return static_cast<Key>(found - Names);
}

}  // namespace Engine
