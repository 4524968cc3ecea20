#pragma once

#include <cstdint>

#include "engine/scene/System.h"

namespace Engine {

/// The state behind `Time`. Internal.
struct FrameClock final : System {
    /// Frame times do not add up exactly; a wait that is this close to its end has ended.
    static constexpr double TOLERANCE = 1e-5;

    void BeginFrame(float realSeconds);
    /// Whether another physics step fits into the time that has passed.
    bool TakePhysicsStep();

    float delta = 0, realDelta = 0, scale = 1;
    double now = 0, realNow = 0, unsimulated = 0;
    std::uint64_t frame = 0;
    int targetFrameRate = 60;
};

}  // namespace Engine
