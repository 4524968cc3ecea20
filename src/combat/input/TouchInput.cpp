/*
 * Feeds the on-screen controls into the raw events of UserInput. Buttons reach it through named
 * actions that raise one event each, while the stick is subscribed in OnCreated and reduced to a
 * side, left or right, remembered in directionValue.
 */
#include "combat/input/TouchInput.h"

#include "combat/input/HoldButton.h"
#include "combat/input/SimpleJoystick.h"
#include "engine/content/Fields.h"

namespace XLQ::Combat {

void TouchInput::Describe(Engine::Fields& fields) {
    fields("simpleJoystick", simpleJoystick)("btnLeftAnimator", btnLeftAnimator)("btnRightAnimator", btnRightAnimator);
    fields.Action("OnPointerJumpDown", this, &TouchInput::OnPointerJumpDown)
        .Action("OnPointerAttack", this, &TouchInput::OnPointerAttack)
        .Action("OnPointerAttackUp", this, &TouchInput::OnPointerAttackUp)
        .Action("OnPointerLeftDown", this, &TouchInput::OnPointerLeftDown)
        .Action("OnPointerLeftUp", this, &TouchInput::OnPointerLeftUp)
        .Action("OnPointerRightDown", this, &TouchInput::OnPointerRightDown)
        .Action("OnPointerRightUp", this, &TouchInput::OnPointerRightUp)
        .Action("OnPointerDarts", this, &TouchInput::OnPointerDarts)
        .Action("OnPointerDash", this, &TouchInput::OnPointerDash)
        .Action("OnPointerSkillDown", this, &TouchInput::OnPointerSkillDown)
        .Action("OnPointDownTool", this, &TouchInput::OnPointDownTool)
        .Action("OnPointerDownAuto", this, &TouchInput::OnPointerDownAuto);
}

bool TouchInput::Enable() const {
    return Owner().IsActiveSelf();
}

void TouchInput::SetEnable(bool value) {
    // Switches the whole object, where the base class switches only the component. Enable reads
    // the same flag, so the two have to change together.
    Owner().SetActive(value);
}

void TouchInput::OnCreated() {
    // The stick is optional; without it the button actions still work.
    if (!simpleJoystick) return;
    simpleJoystick->onBeginDragJoystick.Add(this, &TouchInput::OnJoystickBeginDrag);
    simpleJoystick->onDragJoystick.Add(this, &TouchInput::OnJoystickDrag);
    simpleJoystick->onEndDragJoystick.Add(this, &TouchInput::OnJoystickEndDrag);
}

void TouchInput::OnJoystickBeginDrag(float value) {
    directionValue = GetDirectionValue(value);
    ShowSide(directionValue, true);
    if (directionValue > 0)
        onInputRightDown.Raise();
    else
        onInputLeftDown.Raise();
}

void TouchInput::OnJoystickDrag(float value) {
    const int side = GetDirectionValue(value);
    // Only a change of side is reported. A drag from 0.2 to 0.9 raises nothing, while one from 0.2
    // to -0.1 raises a single left down.
    if (side == directionValue) return;
    // No up for the old side: the command hub clears its flag on the new side's down.
    const int oldSide = directionValue;
    // This call overwrites directionValue, which is why the old side is saved first.
    OnJoystickBeginDrag(value);
    ShowSide(oldSide, false);
}

void TouchInput::OnJoystickEndDrag() {
    // One stop ends either side, so both arrows are released without asking which was shown.
    onInputStop.Raise();
    ShowSide(1, false);
    ShowSide(-1, false);
}

void TouchInput::ShowSide(int side, bool isPressed) {
    if (const auto& button = side > 0 ? btnRightAnimator : btnLeftAnimator) button->ShowPressed(isPressed);
}

}  // namespace XLQ::Combat
