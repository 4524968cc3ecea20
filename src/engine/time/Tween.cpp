/*
 * Creates tweens and advances them once per Run. Progress registers a RunningTween that the Tweens
 * system owns; the handle only refers to it, and the chained setters write into it through With.
 * Advance turns elapsed time into a pass and a progress, eases it and hands it to apply. Kill only
 * marks a tween as ended, and Run erases it after its loop.
 */
#include "engine/time/Tween.h"

#include <cmath>
#include <optional>

#include "engine/platform/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameClock.h"
#include "engine/time/RunningTween.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

template <class T>
Tween TweenProperty(Transform& target, T (Transform::*get)() const, void (Transform::*set)(T), T to, float seconds) {
    return Tween::Progress(target, seconds, [&target, get, set, to, from = std::optional<T>()](float t) mutable {
        // Read at the first call, which Advance makes only once the delay is over, so the tween
        // starts from where the target is then.
        if (!from) from = (target.*get)();
        (target.*set)(t == 1 ? to : Lerp(*from, to, t));
    });
}

}  // namespace

void RunningTween::Advance() {
    if (paused) return;
    elapsed += inRealTime ? Time::RealDelta() : Time::Delta();
    const double time = elapsed - delay;
    if (time < 0) return;

    // Zero seconds end the tween at once, even with FOREVER, which also keeps the lines below from
    // dividing by zero.
    const bool isOver = seconds <= 0 || (passes != Tween::FOREVER && time + FrameClock::TOLERANCE >= seconds * passes);
    // With 2 seconds and 3 passes, a time of 5 gives pass 2 and t 0.5. At 6 the tween is over, and
    // pass stays at 2 with t 1 instead of becoming pass 3 with t 0.
    const auto pass = isOver ? std::max(passes - 1, 0) : static_cast<std::int64_t>(time / seconds);
    const float t = isOver ? 1 : time / seconds - pass;
    // Odd passes run backwards, so a yoyo of 2 passes ends at progress 0, its start.
    const bool isWayBack = loop == Tween::Loop::Yoyo && pass % 2 == 1;
    apply(Evaluate(ease, isWayBack ? 1 - t : t));

    // The call to apply may have killed the tween or its owner, and then the completion must not
    // run.
    if (!isOver || !IsRunning()) return;
    Kill();
    if (onComplete) onComplete();
}

void Tweens::Run() {
    // Tweens made during this loop first advance in the next Run.
    for (std::size_t i = 0, end = all.size(); i < end; ++i) {
        RunningTween& tween = *all[i];
        if (tween.IsRunning() && !Log::Guard([&] { tween.Advance(); })) tween.Kill();
    }
    std::erase_if(all, [](const auto& tween) { return !tween->IsRunning(); });
}

Tween Tween::Progress(const Tracked& owner, float seconds, std::function<void(float)> apply) {
    Tween tween;
    tween.running = *GetSystem<Tweens>().all.emplace_back(std::make_unique<RunningTween>());
    tween.running->owner = owner.Id();
    tween.running->seconds = seconds;
    tween.running->apply = std::move(apply);
    return tween;
}

Tween Tween::Move(Transform& target, Vec2 to, float seconds) {
    return TweenProperty(target, &Transform::Position, &Transform::SetPosition, to, seconds);
}

Tween Tween::MoveLocal(Transform& target, Vec2 to, float seconds) {
    return TweenProperty(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds);
}

Tween Tween::Scale(Transform& target, Vec2 to, float seconds) {
    return TweenProperty(target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds);
}

Tween Tween::Rotate(Transform& target, float toDegrees, float seconds) {
    return TweenProperty(target, &Transform::LocalRotation, &Transform::SetLocalRotation, toDegrees, seconds);
}

void Tween::KillAll(const Tracked& owner) {
    for (const auto& tween : GetSystem<Tweens>().all)
        if (tween->owner == owner.Id()) tween->Kill();
}

template <class T>
Tween Tween::With(T RunningTween::*setting, T value) const {
    if (running) *running.*setting = std::move(value);
    return *this;
}

Tween Tween::Eased(Ease ease) const {
    return With(&RunningTween::ease, ease);
}
Tween Tween::Delayed(float seconds) const {
    return With(&RunningTween::delay, seconds);
}
Tween Tween::Looped(int passes, Loop loop) const {
    return With(&RunningTween::passes, passes).With(&RunningTween::loop, loop);
}
Tween Tween::InRealTime() const {
    return With(&RunningTween::inRealTime, true);
}
Tween Tween::OnComplete(std::function<void()> call) const {
    return With(&RunningTween::onComplete, std::move(call));
}

bool Tween::IsRunning() const {
    return running && running->IsRunning();
}
void Tween::Pause() const {
    With(&RunningTween::paused, true);
}
void Tween::Resume() const {
    With(&RunningTween::paused, false);
}

void Tween::Kill() const {
    if (running) running->Kill();
}

}  // namespace Engine
