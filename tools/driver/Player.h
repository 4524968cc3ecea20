#pragma once

#include <string>

#include "engine/platform/Key.h"
#include "engine/scene/Math.h"

/// What a player can do, through the same queue as real input. Points are logical screen coordinates. Everything
/// that takes time runs frames, and throws a `Failure` once the game has quit.
namespace Driver::Player {

inline constexpr float FRAME = 1.0f / 55;

void WaitFrame();
void Wait(double seconds);
/// Runs the frame that brings the scene asked for, and the one that starts it and lays it out.
void SettleScene();

/// Takes effect with the next frame.
void SetKey(Engine::Key key, bool down);
/// Down for one frame.
void Press(Engine::Key key);
void Type(std::string text);
void Tap(Engine::Vec2 point);
void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds);

}  // namespace Driver::Player
