#pragma once

#include "engine/content/EnumNames.h"

namespace XLQ::Combat {

/// Authored per unit template. In the arena the death of a `Hero` ends the match.
enum class CharacterType { Hero = 0, Boss = 1, MiniBoss = 2, Creep = 3 };

constexpr auto EnumNames(CharacterType) {
    using enum CharacterType;
    return std::to_array<Engine::Named<CharacterType>>(
        {{"Hero", Hero}, {"Boss", Boss}, {"MiniBoss", MiniBoss}, {"Creep", Creep}});
}

}  // namespace XLQ::Combat
