#pragma once

#include "engine/content/EnumNames.h"

enum class GameMode {
    Story = 0,
    Tower = 1,
    TestScene = 1000,
    LevelDesign = 1001,
    None = 1002,       ///< Cannot be played.
    TryWeapon = 1003,  ///< A try-out of a weapon or hero on a tower floor.
    PVP = 1004,        ///< An arena match against a copy of another player's hero.
};

constexpr auto EnumNames(GameMode) {
    using enum GameMode;
    return std::to_array<Engine::Named<GameMode>>({
        {"Story", Story},
        {"Tower", Tower},
        {"TestScene", TestScene},
        {"LevelDesign", LevelDesign},
        {"None", None},
        {"TryWeapon", TryWeapon},
        {"PVP", PVP},
    });
}
