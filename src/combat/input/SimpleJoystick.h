#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/PointerHandler.h"

namespace XLQ::Combat {

/// A horizontal stick on a UI rectangle. Its value runs from -1 at the left edge to 1 at the right one; the centre
/// counts as right, and there is no dead zone.
class SimpleJoystick final : public Engine::Component, public Engine::PointerHandler {
public:
    /// `knob`, an optional object that follows the finger along the stick.
    void Describe(Engine::Fields& fields) override;

    /// A value from -1 to 1, where x lies in the rectangle's own coordinates.
    float ValueAt(float localX) const;

    Engine::Event<float> onDragJoystick;
    Engine::Event<float> onBeginDragJoystick;
    Engine::Event<> onEndDragJoystick;

private:
    void OnCreated() override;
    void OnPointerDown(const Engine::Pointer& pointer) override;
    void OnPointerUp(const Engine::Pointer& pointer) override;
    bool WantsDrag(const Engine::Pointer&) const override { return true; }
    void OnDrag(const Engine::Pointer& pointer) override;
    float ValueOf(const Engine::Pointer& pointer) const;
    void MoveKnob(float value);

    float length = 1;  ///< Half the rectangle's width, in layout pixels.
    Engine::Ref<Engine::Transform> knob;
};

}  // namespace XLQ::Combat
