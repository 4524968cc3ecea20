#pragma once

#include <filesystem>
#include <string_view>

namespace Bench {

/// Writes `content/levels/<name>.yaml` of `into` as the game's own level of that name laid `times` times end to
/// end: the terrain repeats, and so do its foes and pickups, while the hero's start, the checkpoints and the goal
/// stay those of the first copy.
void WriteLongLevel(const std::filesystem::path& gameContent, std::string_view name, int times,
                    const std::filesystem::path& into);

}  // namespace Bench
