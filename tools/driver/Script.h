#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace Driver {

struct ScriptOptions {
    std::string dataFolder;  ///< Empty for a temporary one.
    std::uint64_t seed = 1;
    std::string clock = "2026-01-05T09:00:00";
    std::string size = "1280x720";
    std::string backendUrl;  ///< Empty for the one in the settings.
};

/// Starts the game and runs `script` up to its first failure. Each failure and each unexpected error goes to
/// standard error as "name:line: ...". Returns whether there was none; throws when the game cannot start.
bool RunScript(std::istream& script, std::string_view name, const ScriptOptions& options);

}  // namespace Driver
