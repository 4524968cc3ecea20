#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace XLQ::Gameplay {
class ControlButton;
}

namespace XLQ::Combat {

class KeyboardInput;
class TouchInput;
class UserInput;

/// The player's command hub, between the input sources and the hero's state machine. It hears every source in use,
/// keeps the held flags (left, right, attack) and raises one command per raw event, with the flags already updated.
/// It also shows or hides the on-screen controls, carries the skill and dash buttons that show cooldowns, relays the
/// pause button, and walks or stops the hero when a stage is won.
///
/// Subscriptions are never removed: they end with the stage scene. An `InputManager` whose `InitInputs` never runs
/// (the arena opponent's) never raises a command.
class InputManager final : public Engine::Component {
public:
    /// `inputView`, `skillControlBtn`, `dashControlBtn`, `enableKeyboardInput`, `enableTouchInput`, `keyboardInput`,
    /// `touchInput`; the action `OnPauseClicked` for the pause button.
    void Describe(Engine::Fields& fields) override;

    /// Once per stage set-up: takes the enabled sources, hears them and the stage's game over. A source that is
    /// switched on but missing is a content error.
    void InitInputs();
    void AddInput(UserInput* input);

    void AddCmdMoveLeftListener(Engine::Handler<> listener) { onCmdMoveLeft.Add(std::move(listener)); }
    void AddCmdMoveRightListener(Engine::Handler<> listener) { onCmdMoveRight.Add(std::move(listener)); }
    void AddCmdStopMoveListener(Engine::Handler<> listener) { onCmdStopMove.Add(std::move(listener)); }
    void AddCmdJumpListener(Engine::Handler<> listener) { onCmdJump.Add(std::move(listener)); }
    void AddCmdAttackListener(Engine::Handler<> listener) { onCmdAttack.Add(std::move(listener)); }
    void AddCmdSkillListener(Engine::Handler<int> listener) { onCmdSkill.Add(std::move(listener)); }
    void AddCmdDartsListener(Engine::Handler<> listener) { onCmdDarts.Add(std::move(listener)); }
    void AddCmdToolListener(Engine::Handler<> listener) { onCmdTool.Add(std::move(listener)); }
    void AddCmdDashListener(Engine::Handler<> listener) { onCmdDash.Add(std::move(listener)); }
    void AddCmdAiModeListener(Engine::Handler<> listener) { onCmdAiMode.Add(std::move(listener)); }

    bool IsInputLeft() const { return isInputLeft; }
    bool IsInputRight() const { return isInputRight; }
    bool IsInputAttack() const { return isInputAttack; }

    /// The weapon-skill and dash buttons, which show cooldowns; null when the view has none.
    Gameplay::ControlButton* SkillControlBtn() const;
    Gameplay::ControlButton* DashControlBtn() const;

    /// Shows or hides the on-screen controls.
    void EnableView(bool isEnable);
    void OnPauseClicked() { onPauseClicked.Raise(); }
    /// Clears both directions and commands a stop. Also the target of the delayed call "StopMove".
    void StopMove();
    /// A win sends the hero on: in a story stage it walks off in `direction` while the UI and the keyboard rest; in
    /// other modes it keeps its input for 3 s and then stops. A loss changes nothing.
    void OnGameOver(bool isPlayerSuccess, int direction);

    // The raw events of the sources.
    void OnInputLeftDown();
    void OnInputLeftUp();
    void OnInputRightDown();
    void OnInputRightUp();
    void OnInputStop();
    void OnInputJump() { onCmdJump.Raise(); }
    void OnInputAttackDown();
    void OnInputAttackUp() { isInputAttack = false; }
    void OnInputSkill(int index) { onCmdSkill.Raise(index); }
    void OnInputTool() { onCmdTool.Raise(); }
    void OnInputDarts() { onCmdDarts.Raise(); }
    void OnInputDash() { onCmdDash.Raise(); }
    void OnInputAiMode() { onCmdAiMode.Raise(); }

    Engine::Event<> onPauseClicked;

private:
    Engine::Ref<Engine::SceneObject> inputView;
    bool isInputLeft = false, isInputRight = false, isInputAttack = false;
    Engine::Ref<Gameplay::ControlButton> skillControlBtn, dashControlBtn;
    bool enableKeyboardInput = true, enableTouchInput = true;
    Engine::Ref<KeyboardInput> keyboardInput;
    Engine::Ref<TouchInput> touchInput;
    std::vector<Engine::Ref<UserInput>> userInputs;

    Engine::Event<> onCmdMoveLeft, onCmdMoveRight, onCmdJump, onCmdAttack, onCmdStopMove, onCmdTool, onCmdDarts;
    Engine::Event<> onCmdDash, onCmdAiMode;
    Engine::Event<int> onCmdSkill;
};

}  // namespace XLQ::Combat
