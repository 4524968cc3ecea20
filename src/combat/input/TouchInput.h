#pragma once

#include "combat/input/UserInput.h"

namespace XLQ::Combat {

class HoldButton;
class SimpleJoystick;

/// The on-screen controls: a horizontal stick or two arrow buttons, and the action buttons. The buttons of the
/// control view bind their presses to the `OnPointer...` actions; the stick is heard directly. Its enable switch shows
/// or hides the whole control set.
class TouchInput final : public UserInput {
public:
    TouchInput() : UserInput(TOUCH) {}

    /// `simpleJoystick`, `btnLeftAnimator`, `btnRightAnimator` (the arrow buttons, which show the stick's side), and
    /// the actions below.
    void Describe(Engine::Fields& fields) override;

    bool Enable() const override;
    void SetEnable(bool value) override;

    void OnPointerJumpDown() { onInputJump.Raise(); }
    void OnPointerAttack() { onInputAttackDown.Raise(); }
    void OnPointerAttackUp() { onInputAttackUp.Raise(); }
    void OnPointerLeftDown() { onInputLeftDown.Raise(); }
    void OnPointerLeftUp() { onInputLeftUp.Raise(); }
    void OnPointerRightDown() { onInputRightDown.Raise(); }
    void OnPointerRightUp() { onInputRightUp.Raise(); }
    void OnPointerDarts() { onInputDarts.Raise(); }
    void OnPointerDash() { onInputDash.Raise(); }
    void OnPointerSkillDown(int skillIndex) { onInputSkill.Raise(skillIndex); }
    void OnPointDownTool() { onInputTool.Raise(); }
    void OnPointerDownAuto() { onInputAiMode.Raise(); }

    /// 1 for a stick value of 0 or more, else -1.
    static int GetDirectionValue(float value) { return value >= 0 ? 1 : -1; }

private:
    void OnCreated() override;
    void OnJoystickBeginDrag(float value);
    void OnJoystickDrag(float value);
    void OnJoystickEndDrag();
    void ShowSide(int side, bool isPressed);

    Engine::Ref<SimpleJoystick> simpleJoystick;
    Engine::Ref<HoldButton> btnLeftAnimator, btnRightAnimator;
    int directionValue = 1;  ///< The side the stick last reported.
};

}  // namespace XLQ::Combat
