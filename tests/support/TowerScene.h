#pragma once

#include <string_view>

/// The tower's level reduced to what its floors need, the six spawn points, for tests that bring their own ground.
constexpr std::string_view BARE_TOWER_SCENE = R"(
SpawnPoints:
  tag: Respawn
  SpawnPositionManager: {ground1Pos: G1, ground2Pos: G2, ground3Pos: G3, above1Pos: A1, above2Pos: A2, above3Pos: A3}
  children: {G1: {}, G2: {}, G3: {}, A1: {position: [0, 6]}, A2: {position: [0, 6]}, A3: {position: [0, 6]}}
)";
