#pragma once

#include <cstddef>
#include <memory>

#include "engine/scene/Ref.h"

namespace Engine {

/// An engine service that exists once per run and may take part in the phases of a frame, listed here in order.
/// Within a phase, systems run in the order they were made. They outlive all scene objects and end in reverse order.
class System : public Tracked {
public:
    /// Turns queued input into this frame's state.
    virtual void OnInput() {}
    /// Acts on this frame's input and hands over answers from outside.
    virtual void OnDeliver() {}
    /// Once per physics step, after the components' step hooks.
    virtual void OnPhysicsStep() {}
    /// After the frame's physics steps, even when there were none; the frame hooks follow.
    virtual void OnPhysicsDone() {}
    /// After frame hooks, delayed calls, routines and tweens; the late hooks follow.
    virtual void OnAnimate(float /*dt*/) {}
    /// After the late hooks, whether or not the frame is drawn.
    virtual void OnLayout() {}
    virtual void OnDraw() {}
    /// After destruction and scene loads.
    virtual void OnFrameEnd() {}
};

namespace Detail {
std::size_t NextSystemSlot();
System& SystemAt(std::size_t slot, std::unique_ptr<System> (*make)());
}  // namespace Detail

/// The running engine's `T`, made on first use.
template <std::derived_from<System> T>
T& GetSystem() {
    static const std::size_t slot = Detail::NextSystemSlot();
    return static_cast<T&>(Detail::SystemAt(slot, []() -> std::unique_ptr<System> { return std::make_unique<T>(); }));
}

}  // namespace Engine
