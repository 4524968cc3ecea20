#pragma once

#include "engine/scene/Math.h"

namespace Engine {

class SceneObject;

/// A finger or the mouse. Positions are logical screen coordinates.
struct Pointer {
    int id = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};  ///< Since its previous event.

    /// Where it is in the coordinates of a UI object.
    Vec2 PositionIn(const SceneObject& object) const;
};

/// Lets a component of a UI object hear pointers. The object's whole rectangle then takes presses, drawn or not.
/// A press goes to the nearest object with a live handler, at or above the front-most object under the pointer.
class PointerHandler {
public:
    virtual void OnPointerEnter(const Pointer&) {}
    virtual void OnPointerExit(const Pointer&) {}
    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every down exactly once: on release anywhere, or when UI input or the object that has the press goes
    /// off.
    virtual void OnPointerUp(const Pointer&) {}
    /// After the up, when the pointer was released over the object that it pressed.
    virtual void OnClick(const Pointer&) {}

    /// Asked at the press and at each move, from the pressed object upward, until one handler says yes.
    virtual bool WantsDrag(const Pointer&) const { return false; }
    /// A handler above took the press as its drag, so no click will come. The up still does.
    virtual void OnPressTaken(const Pointer&) {}
    virtual void OnDragBegin(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}

    /// Offered from the object under the mouse upward, until one handler returns true.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

protected:
    ~PointerHandler() = default;
};

}  // namespace Engine
