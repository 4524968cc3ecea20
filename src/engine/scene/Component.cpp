/*
 * Turns a component's flags into hook calls, and hands its timed work to the engine's systems.
 * SetEnabled and Retire both go through Reconcile, which compares the state wanted with the
 * present one and runs the hooks that are due. Routines and delayed calls are registered with this
 * component as their owner.
 */
#include "engine/scene/Component.h"

#include <stdexcept>

#include "engine/scene/World.h"
#include "engine/time/DelayedCalls.h"
#include "engine/time/RunningRoutine.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before creation only the flag changes; the first Reconcile on an active object picks it up.
    if (created) Reconcile();
}

void Component::DestroyComponent() {
    if (this == &GetTransform()) throw std::logic_error("An object cannot lose its transform");
    GetSystem<World>().DestroyLater(*this);
}

// Each flag is set before its hook runs, so a hook that calls SetEnabled can re-enter without
// repeating OnCreated.
void Component::Reconcile() {
    if (owner->active && !created && !retired) {
        created = true;
        Log::Guard([&] { OnCreated(); });
    }
    const bool wanted = enabled && owner->active && !retired;
    if (wanted == live) return;
    live = wanted;
    if (live) GetSystem<World>().Enlist(*this);
    Log::Guard([&] { live ? OnEnabled() : OnDisabled(); });
}

// Setting `retired` makes Reconcile want the component off, so a live one gets OnDisabled before
// OnDestroyed.
void Component::Retire() {
    if (std::exchange(retired, true)) return;
    Reconcile();
    if (created) Log::Guard([&] { OnDestroyed(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (owner->active) return GetSystem<Routines>().Start(*this, std::move(routine));
    Log::Error("A routine cannot start on the inactive object '{}'", owner->Path());
    return {};
}

void Component::StopAllRoutines() {
    GetSystem<Routines>().StopAll(*this);
}

void Component::CallLater(std::string_view name, float delay, std::function<void()> call) {
    GetSystem<DelayedCalls>().Add(*this, name, delay, std::nullopt, std::move(call));
}

void Component::CallRepeating(std::string_view name, float delay, float interval, std::function<void()> call) {
    GetSystem<DelayedCalls>().Add(*this, name, delay, interval, std::move(call));
}

bool Component::IsCallPending(std::string_view name) const {
    return GetSystem<DelayedCalls>().IsPending(*this, name);
}

void Component::CancelCalls(std::string_view name) {
    GetSystem<DelayedCalls>().Cancel(*this, name);
}

void Component::CancelAllCalls() {
    GetSystem<DelayedCalls>().CancelAll(*this);
}

}  // namespace Engine
