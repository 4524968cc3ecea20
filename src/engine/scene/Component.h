#pragma once

#include <bitset>
#include <functional>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"

namespace Engine {

class Collider;
struct Collision;
class Fields;
class SceneObject;
class Transform;

/// One behaviour of a scene object. The constructor only sets defaults: the owner and the authored fields arrive
/// after it. A hook that throws is logged, and the frame goes on.
class Component : public Tracked {
public:
    /// Lists the authored fields and the actions that content may bind. It must do nothing else.
    virtual void Describe(Fields&) {}

    SceneObject& Owner() const { return *owner; }
    Transform& GetTransform() const;

    /// The first `T` on the same object; `T` may be an interface. Needs "SceneObject.h".
    template <class T>
    Ref<T> GetComponent() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled and on an active object: true from `OnEnabled` until `OnDisabled`.
    bool IsLive() const { return live; }

    /// Removes this component, not its object, at the end of the frame.
    void DestroyComponent();

    /// Runs `routine` up to its first wait now. It stops when the object is deactivated, so starting one on an
    /// inactive object is an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls after `delay` seconds of game time, even if the object is inactive by then. Calls of one name stack.
    void CallLater(std::string_view name, float delay, std::function<void()> call);
    void CallRepeating(std::string_view name, float delay, float interval, std::function<void()> call);
    bool IsCallPending(std::string_view name) const;
    void CancelCalls(std::string_view name);
    void CancelAllCalls();

    /// Contacts reach every created component of an active object, enabled or not.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first frame or physics step of this component.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    /// Only after `OnCreated`. Handles to everything destroyed along with it still hold.
    virtual void OnDestroyed() {}
    virtual void OnAppPaused(bool /*paused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class SceneObject;
    friend class World;

    enum Tick { Frame, LateFrame, PhysicsStep, TickCount };

    // Reaching one of these defaults shows that the hook is not overridden, which takes the component off that
    // list for good. They are private so that an override cannot call them.
    virtual void OnFrame(float /*dt*/) { unusedTicks.set(Frame); }
    virtual void OnLateFrame(float /*dt*/) { unusedTicks.set(LateFrame); }
    virtual void OnPhysicsStep() { unusedTicks.set(PhysicsStep); }

    /// Runs whichever of the created, enabled and disabled hooks the present flags call for.
    void Reconcile();
    void Retire();

    SceneObject* owner = nullptr;
    std::bitset<TickCount> unusedTicks, listedTicks;
    bool enabled = true, created = false, live = false, started = false, retired = false;
};

}  // namespace Engine
