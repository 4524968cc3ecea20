/*
 * Runs coroutines piecewise over frames and physics steps. Start resumes a new one at once; a
 * co_await that has to wait reaches Await through Begin, which notes the wait and the coroutine
 * that asked. Run later resumes that coroutine through OnFrame or OnPhysicsStep. Stop only marks a
 * routine as ended, and Run frees it after its loop.
 */
#include "engine/time/Routine.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/FrameClock.h"
#include "engine/time/RunningRoutine.h"
#include "engine/time/Time.h"

namespace Engine {

void Wait::Begin(RunningRoutine& running, std::coroutine_handle<> frame) const {
    running.Await(*this, frame);
}

RunningRoutine::RunningRoutine(Component& owner, Routine started)
    : owner(owner),
      deactivationsAtStart(owner.Owner().DeactivationCount()),
      routine(std::move(started)),
      innermost(routine.frame) {
    // Must be set before the first resume: a Wait finds its way to Await through this pointer, and
    // nested routines copy it from their caller.
    routine.frame.promise().running = this;
}

// Comparing counts ends the routine even if its owner was deactivated and activated again between
// two checks.
bool RunningRoutine::IsRunning() const {
    return IsAlive() && owner && owner->Owner().DeactivationCount() == deactivationsAtStart;
}

void RunningRoutine::Await(const Wait& next, std::coroutine_handle<> frame) {
    wait = next;
    innermost = frame;
    secondsLeft = next.seconds;
    waitingSinceFrame = Time::FrameCount();
}

void RunningRoutine::Continue() {
    innermost.resume();
    if (!routine.frame.done()) return;
    Stop();
    // Rethrows an exception that escaped the coroutine, after Stop has already ended it.
    routine.await_resume();
}

void RunningRoutine::OnFrame() {
    // The order of the tests matters: IsWaitOver counts down as it is asked, so it must not run
    // while paused or in the frame that began the wait.
    if (!paused && waitingSinceFrame != Time::FrameCount() && IsWaitOver()) Continue();
}

void RunningRoutine::OnPhysicsStep() {
    if (!paused && wait.kind == Wait::Kind::PhysicsStep) Continue();
}

bool RunningRoutine::IsWaitOver() {
    switch (wait.kind) {
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::GameTime:
            return (secondsLeft -= Time::Delta()) <= FrameClock::TOLERANCE;
        case Wait::Kind::RealTime:
            return (secondsLeft -= Time::RealDelta()) <= FrameClock::TOLERANCE;
        case Wait::Kind::Condition:
            return wait.condition();
        case Wait::Kind::PhysicsStep:
            break;
    }
    return false;
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    Log::Guard([&] { running.Continue(); });
    return RoutineHandle(running);
}

void Routines::StopAll(const Component& owner) {
    for (const auto& routine : routines)
        if (routine->IsOwnedBy(owner)) routine->Stop();
}

void Routines::Run(void (RunningRoutine::*moment)()) {
    for (std::size_t i = 0, end = routines.size(); i < end; ++i) {
        RunningRoutine& routine = *routines[i];
        if (routine.IsRunning() && !Log::Guard([&] { (routine.*moment)(); })) routine.Stop();
    }
    std::erase_if(routines, [](const auto& routine) { return !routine->IsRunning(); });
}

RoutineHandle::RoutineHandle(RunningRoutine& running) : running(running) {}

bool RoutineHandle::IsRunning() const {
    return running && running->IsRunning();
}

void RoutineHandle::Stop() {
    if (running) running->Stop();
}

void RoutineHandle::Pause() {
    if (running) running->SetPaused(true);
}

void RoutineHandle::Resume() {
    if (running) running->SetPaused(false);
}

}  // namespace Engine
