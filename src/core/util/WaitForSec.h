#pragma once

#include "engine/time/Routine.h"

namespace WaitForSec {

/// A wait of `sec` seconds of game time. Waits are plain values, so repeating one allocates nothing.
inline Engine::Wait Wait(float sec) {
    return Engine::Seconds(sec);
}

}  // namespace WaitForSec
