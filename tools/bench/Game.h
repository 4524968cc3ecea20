#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/scene/Runtime.h"

/// Runs the real game for measuring: its content, a data folder of its own and a fixed seed.
namespace Bench::Game {

/// A frame is 1/55 s, as the game aims for.
inline constexpr float FRAME = 1.f / 55;

struct Options {
    std::filesystem::path dataFolder;
    /// Searched before the game's own content, so that a measurement can bring a level of its own.
    std::filesystem::path extraContent;
};

/// Makes the runtime of one measurement.
Engine::RuntimeOptions RuntimeOptionsFor(const Options& options);

/// Steps one frame and returns the seconds that it took.
double Step(Engine::Runtime::Draw draw);

/// Steps until `done` holds, failing after `patience` seconds of game time.
void StepUntil(const std::function<bool()>& done, Engine::Runtime::Draw draw, double patience, const std::string& what);

/// Asks for the stage of a story level (or the tower's floor, when chapter is 0) and steps until its hero stands.
/// Returns the seconds of the frames that it took.
std::vector<double> StartStage(int chapter, int stage, int towerFloor, Engine::Runtime::Draw draw);

/// Hands the hero to the computer, by the stage's own button.
void HandHeroToComputer(Engine::Runtime::Draw draw);

/// Whether the stage has been won or lost.
bool StageIsDecided();

}  // namespace Bench::Game
