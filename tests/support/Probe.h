#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"

/// Writes each hook that it gets into one shared trace, as "Name.hook ", and runs a test's own code in it.
class Probe final : public Engine::Component {
public:
    /// The trace since it was last taken.
    static std::string TakeTrace() { return std::exchange(trace, {}); }

    std::map<std::string, std::function<void()>> on;

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame(float) override { Note("frame"); }
    void OnLateFrame(float) override { Note("late"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void OnAppPaused(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnAppQuit() override { Note("quit"); }

    void Note(const std::string& hook) {
        trace += Owner().Name() + "." + hook + " ";
        if (on.contains(hook)) on[hook]();
    }

    static inline std::string trace;
};
