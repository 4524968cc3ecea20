#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/System.h"
#include "engine/time/Tween.h"

namespace Engine {

/// The state behind a `Tween` handle. Internal.
struct RunningTween final : Tracked {
    bool IsRunning() const { return IsAlive() && owner.IsAlive(); }
    void Kill() { Expire(); }
    void Advance();

    LifeId owner;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    double elapsed = 0;
    float seconds = 0, delay = 0;
    int passes = 1;
    Ease ease = Ease::OutQuad;
    Tween::Loop loop = Tween::Loop::Restart;
    bool inRealTime = false, paused = false;
};

/// All tweens, advanced in the order they were made. Internal.
struct Tweens final : System {
    void Run();

    std::vector<std::unique_ptr<RunningTween>> all;
};

}  // namespace Engine
