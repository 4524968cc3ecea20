/*
 * Gives the story menu's texts their shared words for chapter and stage.
 */
#pragma once

#include <string_view>

namespace XLQ::Entry::Story::StoryWords {

inline constexpr std::string_view CHAPTER = "Chapter";
inline constexpr std::string_view MISSION = "Stage";

}  // namespace XLQ::Entry::Story::StoryWords
