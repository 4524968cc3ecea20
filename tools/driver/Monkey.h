#pragma once

#include "engine/platform/Random.h"

namespace Driver {

/// Plays at random for `seconds` of frames, and ends with no key held. Asked whether to quit the game, it declines:
/// by a button named "Decline", or else by the back key.
void RunMonkey(double seconds, Engine::RandomSource& random);

}  // namespace Driver
