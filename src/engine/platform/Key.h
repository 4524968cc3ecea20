#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace Engine {

/// The keys the engine reports, named after their place on a US keyboard.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Escape, Backspace, Delete, Enter, Space, Tab, Left, Right, Up, Down, Home, End,
};
// clang-format on

inline constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::End) + 1;

/// "A", "7", "Escape", ...
std::string_view KeyName(Key key);

/// The key of that exact name, if there is one.
std::optional<Key> FindKey(std::string_view name);

}  // namespace Engine
