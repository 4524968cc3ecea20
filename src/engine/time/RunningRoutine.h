#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/System.h"
#include "engine/time/Routine.h"

namespace Engine {

/// One started routine and what it waits for. Internal.
class RunningRoutine final : public Tracked {
public:
    RunningRoutine(Component& owner, Routine routine);

    bool IsRunning() const;
    bool IsOwnedBy(const Component& component) const { return owner.Get() == &component; }
    /// The coroutine is freed later, because it may be the one that asks.
    void Stop() { Expire(); }
    void SetPaused(bool value) { paused = value; }

    void Await(const Wait& next, std::coroutine_handle<> frame);
    void Continue();
    void OnFrame();
    void OnPhysicsStep();

private:
    bool IsWaitOver();

    Ref<Component> owner;
    std::uint32_t deactivationsAtStart;
    Routine routine;
    std::coroutine_handle<> innermost;
    Wait wait;
    double secondsLeft = 0;
    std::uint64_t waitingSinceFrame = 0;
    bool paused = false;
};

/// All started routines, resumed in the order they were started. Internal.
class Routines final : public System {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void RunFrame() { Run(&RunningRoutine::OnFrame); }
    void RunAfterPhysicsStep() { Run(&RunningRoutine::OnPhysicsStep); }

private:
    void Run(void (RunningRoutine::*moment)());

    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

}  // namespace Engine
