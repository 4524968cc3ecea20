#pragma once

#include <filesystem>

#include "engine/scene/Runtime.h"

/// How a run of the game begins, in its window and under the driver alike.
namespace App {

/// The game's content and components, with the player's files in `dataFolder`.
Engine::RuntimeOptions GameOptions(std::filesystem::path dataFolder);

/// Reads the settings and asks for the title scene, which the next frame brings.
void StartGame();

}  // namespace App
