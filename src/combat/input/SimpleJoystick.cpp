/*
 * Turns a finger's place on the stick into a value, moves the knob there and then raises the
 * event, so the knob has already moved when listeners run.
 */
#include "combat/input/SimpleJoystick.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/ui/UiRect.h"

namespace XLQ::Combat {

void SimpleJoystick::Describe(Engine::Fields& fields) {
    fields("knob", knob);
}

void SimpleJoystick::OnCreated() {
    // The floor of 1 keeps ValueAt from dividing by zero on a rectangle without width. A width of
    // 200 gives a length of 100, so an x of 50 yields 0.5 and 250 is clamped to 1.
    length = std::max(Engine::UiRect::AreaOf(Owner()).Size().x / 2, 1.0f);
}

float SimpleJoystick::ValueAt(float localX) const {
    return std::clamp(localX, -length, length) / length;
}

float SimpleJoystick::ValueOf(const Engine::Pointer& pointer) const {
    const Engine::Rect area = Engine::UiRect::AreaOf(Owner());
    return ValueAt(pointer.PositionIn(Owner()).x - area.Center().x);
}

void SimpleJoystick::OnPointerDown(const Engine::Pointer& pointer) {
    const float value = ValueOf(pointer);
    MoveKnob(value);
    onBeginDragJoystick.Raise(value);
}

void SimpleJoystick::OnDrag(const Engine::Pointer& pointer) {
    const float value = ValueOf(pointer);
    MoveKnob(value);
    onDragJoystick.Raise(value);
}

void SimpleJoystick::OnPointerUp(const Engine::Pointer& /*pointer*/) {
    MoveKnob(0);
    onEndDragJoystick.Raise();
}

void SimpleJoystick::MoveKnob(float value) {
    if (knob) knob->SetLocalPosition({value * length, knob->LocalPosition().y});
}

}  // namespace XLQ::Combat
