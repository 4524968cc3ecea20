#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/scene/Ref.h"

namespace Engine {

class RunningRoutine;

/// What a routine waits for. Every wait but `NextPhysicsStep` lasts at least until the next frame.
class Wait {
public:
    enum class Kind { Frame, PhysicsStep, GameTime, RealTime, Condition };

    explicit Wait(Kind kind = Kind::Frame, float seconds = 0, std::function<bool()> condition = {})
        : kind(kind), seconds(seconds), condition(std::move(condition)) {}

    bool await_ready() const { return condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) const {
        Begin(*frame.promise().running, frame);
    }
    void await_resume() const {}

private:
    friend class RunningRoutine;
    void Begin(RunningRoutine& running, std::coroutine_handle<> frame) const;

    Kind kind;
    float seconds;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return Wait();
}
inline Wait NextPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::GameTime, seconds);
}
inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealTime, seconds);
}
/// Does not wait at all when the condition holds already.
inline Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Kind::Condition, 0, std::move(condition));
}

/// A coroutine that runs over several frames: `co_await Seconds(1)`, or `co_await OtherRoutine()` to run one inside
/// another. Start it with `Component::StartRoutine`. Take parameters by value, and never make a capturing lambda one.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
                return done.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) {
        frame.promise().caller = caller;
        frame.promise().running = caller.promise().running;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
    }

private:
    friend class RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// Controls a started routine. Every call is harmless once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine& running);

    /// True while it is paused, too.
    bool IsRunning() const;
    void Stop();
    /// A timed wait does not count down while the routine is paused.
    void Pause();
    void Resume();

private:
    Ref<RunningRoutine> running;
};

}  // namespace Engine
