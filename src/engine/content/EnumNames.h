#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Engine {

/// One row of an enumeration's name table. Declare the table beside the enumeration:
///
///     constexpr auto EnumNames(Blend) {
///         return std::to_array<Engine::Named<Blend>>({{"Normal", Blend::Normal}, {"Additive", Blend::Additive}});
///     }
template <class Enum>
struct Named {
    std::string_view name;
    Enum value;
};

template <class Enum>
constexpr std::string_view NameOf(Enum value) {
    for (const auto& row : EnumNames(value))
        if (row.value == value) return row.name;
    throw std::out_of_range("The value is not one of its enumeration");
}

template <class Enum>
constexpr std::optional<Enum> EnumNamed(std::string_view name) {
    for (const auto& row : EnumNames(Enum{}))
        if (row.name == name) return row.value;
    return std::nullopt;
}

}  // namespace Engine
