#include "engine/platform/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/platform/WindowInput.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

/// Keeps frames to the target rate.
class FramePacer {
public:
    /// Sleeps until the next frame is due. Returns the seconds since the previous one.
    float WaitForFrame() {
        using namespace std::chrono_literals;
        if (const int rate = Time::TargetFrameRate(); rate > 0) due += Timer::duration(1s) / rate;
        // Oversleeping is made up for in the next frame, but a slow frame is not followed by a burst of fast ones.
        due = std::max(due, Timer::now());
        std::this_thread::sleep_until(due);

        const auto now = Timer::now();
        return std::chrono::duration<float>(now - std::exchange(previous, now)).count();
    }

private:
    using Timer = std::chrono::steady_clock;
    Timer::time_point previous = Timer::now(), due = previous;
};

void SetPaused(Runtime& runtime, bool paused) {
    if (runtime.IsPaused() == paused) return;
    runtime.SetPaused(paused);
    GetSystem<Mixer>().SetPaused(paused);
}

void Handle(Runtime& runtime, const SDL_Event& event) {
    // Nothing empties the queue during a pause, and what is done to a paused game should not act on it later.
    if (!runtime.IsPaused())
        if (auto input = ToInputEvent(event)) GetSystem<Input>().Push(std::move(*input));

    if (event.type == SDL_QUIT) runtime.Quit();
    if (event.type != SDL_WINDOWEVENT) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetPaused(runtime, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetPaused(runtime, false);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            if (runtime.IsPaused()) Log::Guard([] { static_cast<System&>(GetSystem<Renderer>()).OnDraw(); });
            break;
    }
}

void SleepWhilePaused(Runtime& runtime) {
    // A signal to quit does not always end the wait, hence the time limit.
    constexpr int LONGEST_WAIT_MS = 500;
    SDL_Event event;
    while (runtime.IsPaused() && !runtime.IsQuitting())
        if (SDL_WaitEventTimeout(&event, LONGEST_WAIT_MS)) Handle(runtime, event);
}

}  // namespace

void RunMainLoop(Runtime& runtime) {
    Device::Connect();
    if (!GetSystem<Mixer>().OpenDevice()) Log::Info("There is no sound device; the game will be silent.");

    FramePacer pacer;
    while (!runtime.IsQuitting()) {
        const float seconds = pacer.WaitForFrame();
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(runtime, event);

        if (runtime.IsPaused()) {
            SleepWhilePaused(runtime);
            pacer = {};
        } else if (!runtime.IsQuitting()) {
            runtime.Step(seconds, Runtime::Draw::Yes);
        }
    }
}

}  // namespace Engine
