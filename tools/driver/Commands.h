#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "ErrorLedger.h"
#include "Words.h"
#include "engine/platform/Random.h"

namespace Driver {

/// What the commands of one script share.
struct ScriptState {
    int line = 0;                  ///< The one being run; 0 while the game starts.
    std::filesystem::path folder;  ///< The script's, from which the files that it names are found.
    ErrorLedger errors;
    Engine::RandomSource random;  ///< Apart from the game's, so that the monkey's choices do not use up its numbers.
};

/// Runs the command that `words` start with. Throws when it is written wrongly or does not hold.
void RunCommand(Words& words, ScriptState& script);

/// A line for each command.
std::string CommandHelp();

}  // namespace Driver
