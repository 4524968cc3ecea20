/*
 * Advances the frame clock and gives access to it. BeginFrame adds the scaled frame time to
 * unsimulated, TakePhysicsStep takes out one step per call until too little is left, and
 * PhysicsBlend gives the remainder as a share of a step.
 */
#include "engine/time/Time.h"

#include <algorithm>

#include "engine/time/FrameClock.h"

namespace Engine {

void FrameClock::BeginFrame(float realSeconds) {
    realDelta = std::clamp(realSeconds, 0.0f, Time::LONGEST_FRAME);
    delta = realDelta * scale;
    realNow += realDelta;
    now += delta;
    unsimulated += delta;
    ++frame;
}

bool FrameClock::TakePhysicsStep() {
    // After 0.05 s two steps of 0.02 fit and 0.01 is left, a blend of 0.5. The tolerance can leave
    // slightly less than zero, which PhysicsBlend clamps.
    if (unsimulated + TOLERANCE < Time::PHYSICS_STEP) return false;
    unsimulated -= Time::PHYSICS_STEP;
    return true;
}

namespace Time {

float Delta() {
    return GetSystem<FrameClock>().delta;
}
float RealDelta() {
    return GetSystem<FrameClock>().realDelta;
}
double Now() {
    return GetSystem<FrameClock>().now;
}
double RealNow() {
    return GetSystem<FrameClock>().realNow;
}
std::uint64_t FrameCount() {
    return GetSystem<FrameClock>().frame;
}

float Scale() {
    return GetSystem<FrameClock>().scale;
}
void SetScale(float scale) {
    GetSystem<FrameClock>().scale = std::max(scale, 0.0f);
}

float PhysicsBlend() {
    return std::clamp<float>(GetSystem<FrameClock>().unsimulated / PHYSICS_STEP, 0, 1);
}

int TargetFrameRate() {
    return GetSystem<FrameClock>().targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    GetSystem<FrameClock>().targetFrameRate = std::max(framesPerSecond, 1);
}

}  // namespace Time
}  // namespace Engine
