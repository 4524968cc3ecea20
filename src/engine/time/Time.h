#pragma once

#include <cstdint>

/// Frame time, in seconds. Game time follows the time scale; real time does not.
namespace Engine::Time {

inline constexpr float PHYSICS_STEP = 0.02f;
/// A longer frame counts as this long, so a stall is not a leap.
inline constexpr float LONGEST_FRAME = 0.1f;

float Delta();
float RealDelta();
double Now();
double RealNow();
std::uint64_t FrameCount();

/// At 0 frames still run, with a delta of 0. A change applies from the next frame.
float Scale();
void SetScale(float scale);

/// How far this frame lies past the latest physics step, from 0 to 1 of a step.
float PhysicsBlend();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

}  // namespace Engine::Time
