#pragma once

#include <string_view>

/// Names that code and content agree on.
namespace GameStatic {

// Delayed calls that switch an object or a hit box off.
inline constexpr std::string_view disableObject = "DisableObject";
inline constexpr std::string_view disableImpacter = "DisableImpacter";

// The default clip of a skeleton, and the events in clips.
inline constexpr std::string_view DEFAULT_SKELETAL_ANIM = "animation";
inline constexpr std::string_view event1 = "1";
inline constexpr std::string_view event2 = "2";
inline constexpr std::string_view event3 = "3";
inline constexpr std::string_view event4 = "4";

// The tags of the hero and of the object that holds a stage's spawn positions.
inline constexpr std::string_view PLAYER_TAG = "Player";
inline constexpr std::string_view RESPAWN_TAG = "Respawn";

// The keys of the graph states that the on-screen buttons play.
inline constexpr std::string_view normalHash = "Normal";
inline constexpr std::string_view pressedHash = "Pressed";

}  // namespace GameStatic
