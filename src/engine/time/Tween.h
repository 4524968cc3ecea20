#pragma once

#include <functional>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/time/Ease.h"

namespace Engine {

struct RunningTween;
class Transform;

/// A handle to a value that changes over time. The tween runs whether or not the handle is kept, also while its owner
/// is inactive, and ends with its owner. Every call is harmless once it has ended.
///
///     fade = Tween::Value(*this, 1.0f, 0.0f, 0.3f, [this](float alpha) { ... }).Eased(Ease::Linear);
class Tween {
public:
    static constexpr int FOREVER = -1;
    enum class Loop { Restart, Yoyo };

    Tween() = default;

    /// Calls `apply` each frame with the eased progress, from 0 to 1.
    static Tween Progress(const Tracked& owner, float seconds, std::function<void(float)> apply);

    template <class T, class Setter>
    static Tween Value(const Tracked& owner, T from, T to, float seconds, Setter set) {
        return Progress(owner, seconds, [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); });
    }

    /// These start from wherever the target is when their delay ends, and the target owns them.
    static Tween Move(Transform& target, Vec2 to, float seconds);
    static Tween MoveLocal(Transform& target, Vec2 to, float seconds);
    static Tween Scale(Transform& target, Vec2 to, float seconds);
    static Tween Rotate(Transform& target, float toDegrees, float seconds);

    static void KillAll(const Tracked& owner);

    /// The default is `Ease::OutQuad`.
    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    /// `passes` counts each way of a yoyo.
    Tween Looped(int passes, Loop loop = Loop::Restart) const;
    /// Ignores the time scale.
    Tween InRealTime() const;
    Tween OnComplete(std::function<void()> call) const;

    bool IsRunning() const;
    void Pause() const;
    void Resume() const;
    /// Stops where it is. The completion does not run.
    void Kill() const;

private:
    template <class T>
    Tween With(T RunningTween::*setting, T value) const;

    Ref<RunningTween> running;
};

}  // namespace Engine
