/*
 * Owns the engine's systems and runs them through each frame in a fixed order. Systems are made
 * when first asked for: a slot table finds them, and a list owns them in the order they were
 * finished. A single global pointer leads to the runtime, so a second one is refused while the
 * first exists.
 */
#include "engine/scene/Runtime.h"

#include <stdexcept>

#include "engine/scene/World.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/FrameClock.h"
#include "engine/time/RunningRoutine.h"
#include "engine/time/RunningTween.h"

namespace Engine {
namespace {

Runtime* current = nullptr;

}  // namespace

RuntimeOptions RuntimeOptions::ForThisProgram() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    // For /game/build/app this tries /game/build, then /game; the root itself is not tried.
    for (auto folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path())
        if (is_directory(folder / "content") && is_directory(folder / "baked"))
            return {.contentFolders = {folder / "content"}, .bakedFolder = folder / "baked"};
    throw std::runtime_error("There are no 'content' and 'baked' folders above " + program.string());
}

Runtime::Runtime(RuntimeOptions options) : options(std::move(options)) {
    if (current) throw std::logic_error("The engine is running already");
    current = this;
}

Runtime::~Runtime() {
    shuttingDown = true;
    // Objects go first, while their hooks can still reach the systems.
    GetSystem<World>().DestroyEverything();
    // Newest first: a system requested by another's constructor is listed before it, and so
    // outlives it. The slot is cleared only after the destructor has run.
    while (!systems.empty()) {
        auto last = std::move(systems.back());
        systems.pop_back();
        const System* ended = last.get();
        last.reset();
        std::ranges::replace(slots, ended, nullptr);
    }
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("The engine is not running");
    return *current;
}

bool Runtime::Exists() {
    return current != nullptr;
}

template <class... Args>
void Runtime::RunPhase(void (System::*phase)(Args...), Args... args) {
    // By index, because a phase may make further systems.
    for (std::size_t i = 0; i < systems.size(); ++i) Log::Guard([&] { (*systems[i].*phase)(args...); });
}

void Runtime::Step(float realSeconds, Draw draw) {
    // These references survive phases that add systems, because the list holds pointers and its
    // growth does not move the systems.
    auto& clock = GetSystem<FrameClock>();
    auto& world = GetSystem<World>();
    auto& routines = GetSystem<Routines>();

    clock.BeginFrame(realSeconds);
    if (options.clock) Clock::Advance(std::chrono::round<Ticks>(std::chrono::duration<double>(realSeconds)));

    RunPhase(&System::OnInput);
    world.RunStarts();
    RunPhase(&System::OnDeliver);

    // A frame may hold no physics step or several, and routines waiting on physics resume after
    // each one.
    while (clock.TakePhysicsStep()) {
        world.RunPhysicsStep();
        RunPhase(&System::OnPhysicsStep);
        routines.RunAfterPhysicsStep();
    }
    RunPhase(&System::OnPhysicsDone);

    world.RunFrame(clock.delta);
    GetSystem<DelayedCalls>().Run();
    routines.RunFrame();
    GetSystem<Tweens>().Run();
    RunPhase(&System::OnAnimate, clock.delta);
    world.RunLateFrame(clock.delta);

    RunPhase(&System::OnLayout);
    if (draw == Draw::Yes) RunPhase(&System::OnDraw);

    world.EndFrame();
    RunPhase(&System::OnFrameEnd);
}

void Runtime::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) GetSystem<World>().AnnouncePause(value);
}

void Runtime::Quit() {
    if (!std::exchange(quitting, true)) GetSystem<World>().AnnounceQuit();
}

std::size_t Detail::NextSystemSlot() {
    static std::size_t next = 0;
    return next++;
}

System& Detail::SystemAt(std::size_t slot, std::unique_ptr<System> (*make)()) {
    Runtime& runtime = Runtime::Current();
    if (slot >= runtime.slots.size()) runtime.slots.resize(slot + 1);
    if (!runtime.slots[slot]) {
        // The constructor may ask for other systems and so resize `slots`, which is why the slot
        // is indexed afresh afterwards.
        auto system = make();
        runtime.slots[slot] = system.get();
        runtime.systems.push_back(std::move(system));
    }
    return *runtime.slots[slot];
}

}  // namespace Engine
