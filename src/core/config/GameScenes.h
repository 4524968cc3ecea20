/*
 * Holds the fixed scene names and builds those of campaign levels from their numbers.
 */
#pragma once

#include <string>
#include <string_view>

/// The names of the scenes under `content/scenes/`.
namespace GameScenes {

inline constexpr std::string_view ENTRY_SCENE = "Entry";
inline constexpr std::string_view MAIN_SCENE = "Main";
inline constexpr std::string_view GAMEPLAY = "Gameplay";
inline constexpr std::string_view LEVEL_DESIGN = "LevelDesign";
inline constexpr std::string_view TEST_SCENE = "TestScene";
inline constexpr std::string_view TOWER = "Tower";

// The numbers are not padded with zeros: chapter 2, level 5 gives "Campaign/Chapter2/Level5", and
// the content folders have to be named the same way.
inline std::string GetCampaignLevel(int chapter, int level) {
    return "Campaign/Chapter" + std::to_string(chapter) + "/Level" + std::to_string(level);
}

}  // namespace GameScenes
