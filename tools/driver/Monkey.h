#pragma once

#include <string>

#include "engine/platform/Random.h"

namespace Driver {

/// Plays at random for `seconds` of frames, and ends with no key held. Asked whether to quit the game, it declines:
/// by a button named "Decline", or else by the back key.
///
/// Given `within`, a path, it only taps the controls below that path, and presses no keys: a run that stays on one
/// screen. When a cover or a pop-up hides them all, it answers with the back key.
void RunMonkey(double seconds, Engine::RandomSource& random, const std::string& within = {});

}  // namespace Driver
