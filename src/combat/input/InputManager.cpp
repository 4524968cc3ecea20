/*
 * Turns raw events from the input sources into commands for the hero. InitInputs enables the
 * wanted sources, collects them in userInputs and subscribes the OnInput handlers to each; a
 * handler then sets the held flags and raises the matching command. OnGameOver reuses those same
 * handlers to walk the hero off after a win, so listeners see no difference from a real key press.
 * InitInputs has to run once, since a second run would list the sources again.
 */
#include "combat/input/InputManager.h"

#include <stdexcept>

#include "combat/input/KeyboardInput.h"
#include "combat/input/TouchInput.h"
#include "core/config/GameMode.h"
#include "core/input/GameEventSysten.h"
#include "engine/content/Fields.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "stage/hud/ControlButton.h"

namespace XLQ::Combat {

namespace {
constexpr std::string_view stopMove = "StopMove";
constexpr std::string_view enableUi = "EnableUiInput";
}  // namespace

void InputManager::Describe(Engine::Fields& fields) {
    fields("inputView", inputView)("skillControlBtn", skillControlBtn)("dashControlBtn", dashControlBtn)(
        "enableKeyboardInput", enableKeyboardInput)("enableTouchInput", enableTouchInput)(
        "keyboardInput", keyboardInput)("touchInput", touchInput);
    fields.Action("OnPauseClicked", this, &InputManager::OnPauseClicked);
}

void InputManager::InitInputs() {
    // Both calls come before the loop that subscribes, so a missing source throws before any
    // listener is added. A source that is not wanted is left as it is, neither switched on nor
    // off.
    const auto take = [&](bool wanted, UserInput* input, std::string_view name) {
        if (!wanted) return;
        if (!input) throw std::logic_error("the input hub at " + Owner().Path() + " has no " + std::string(name));
        input->SetEnable(true);
        AddInput(input);
    };
    take(enableKeyboardInput, keyboardInput.Get(), UserInput::KEYBOARD);
    take(enableTouchInput, touchInput.Get(), UserInput::TOUCH);

    // This covers sources passed to AddInput earlier as well. One added after this loop is stored
    // but not heard.
    for (const auto& input : userInputs) {
        input->AddInputAttackDownListener({this, &InputManager::OnInputAttackDown});
        input->AddInputAttackUpListener({this, &InputManager::OnInputAttackUp});
        input->AddInputJumpListener({this, &InputManager::OnInputJump});
        input->AddInputLeftDownListener({this, &InputManager::OnInputLeftDown});
        input->AddInputLeftUpListener({this, &InputManager::OnInputLeftUp});
        input->AddInputRightDownListener({this, &InputManager::OnInputRightDown});
        input->AddInputRightUpListener({this, &InputManager::OnInputRightUp});
        input->AddInputSkillListener({this, &InputManager::OnInputSkill});
        input->AddInputToolListener({this, &InputManager::OnInputTool});
        input->AddInputDartsListener({this, &InputManager::OnInputDarts});
        input->AddInputDashListener({this, &InputManager::OnInputDash});
        input->AddOnInputStopListener({this, &InputManager::OnInputStop});
        input->AddOnInputAiModeListener({this, &InputManager::OnInputAiMode});
    }
    Gameplay::GameplayController::onGameOver.Add(this, &InputManager::OnGameOver);
}

void InputManager::AddInput(UserInput* input) {
    if (input) userInputs.emplace_back(input);
}

Gameplay::ControlButton* InputManager::SkillControlBtn() const {
    return skillControlBtn.Get();
}

Gameplay::ControlButton* InputManager::DashControlBtn() const {
    return dashControlBtn.Get();
}

void InputManager::EnableView(bool isEnable) {
    if (inputView) inputView->SetActive(isEnable);
}

void InputManager::StopMove() {
    // The flags fall before the command goes out, so a listener that reads them while handling the
    // stop finds no direction held.
    isInputLeft = isInputRight = false;
    onCmdStopMove.Raise();
}

void InputManager::OnInputLeftDown() {
    // The newest direction wins and both flags are never set together. The touch stick relies on
    // this: when it crosses the centre it sends only the new side's down.
    isInputLeft = true;
    isInputRight = false;
    onCmdMoveLeft.Raise();
}

void InputManager::OnInputLeftUp() {
    // Clears its own side only. If left is pressed, then right, and left is let go, isInputRight
    // stays true while the stop command goes out, so listeners can read the flags to see that a
    // direction is still held.
    isInputLeft = false;
    onCmdStopMove.Raise();
}

void InputManager::OnInputRightDown() {
    isInputRight = true;
    isInputLeft = false;
    onCmdMoveRight.Raise();
}

void InputManager::OnInputRightUp() {
    isInputRight = false;
    onCmdStopMove.Raise();
}

void InputManager::OnInputStop() {
    StopMove();
}

void InputManager::OnInputAttackDown() {
    isInputAttack = true;
    onCmdAttack.Raise();
}

void InputManager::OnGameOver(bool isPlayerSuccess, int direction) {
    if (!isPlayerSuccess) return;
    const float delay = float(Gameplay::GameplayController::DELAY_SHOW_GAMEOVER(true));
    if (Gameplay::GameplayManager::GameMode() != GameMode::Story) {
        CallLater(stopMove, delay, [this] { StopMove(); });
        return;
    }
    if (const auto events = GameEventSysten::Instance()) {
        // The cast drops any fraction: a delay of 2.9 would be passed on as 2.
        events->DisableInTime(int(delay));
    } else {
        // A stage started without the persistent managers (a developer scene) rests the UI by itself.
        GameEventSysten::SetEnable(false);
        CallLater(enableUi, delay, [] { GameEventSysten::SetEnable(true); });
    }
    // Must come before the walk starts. Disabling the keyboard takes it off the stage's updates,
    // so letting go of a movement key can no longer raise an up that would stop the hero.
    if (keyboardInput) keyboardInput->SetEnable(false);
    // The simulated press gets no matching release here, so the direction stays held. Any value
    // other than -1 and 1, such as 0, stops the hero.
    if (direction == -1)
        OnInputLeftDown();
    else if (direction == 1)
        OnInputRightDown();
    else
        StopMove();
}

}  // namespace XLQ::Combat
