/*
 * Passes presses of the button on its object to listeners and shows the look it is told to; it
 * keeps no mode of its own, so a press alone changes nothing on screen.
 */
#include "stage/hud/BtnSwitchAiMode.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"

namespace XLQ::Gameplay {

void BtnSwitchAiMode::Describe(Engine::Fields& fields) {
    fields.Required("imageOn", imageOn).Required("imageOff", imageOff);
}

void BtnSwitchAiMode::ListenToOnClickEvent(Engine::Handler<> listener) {
    GetComponent<Engine::Button>()->onClick.Add(std::move(listener));
}

void BtnSwitchAiMode::EnableAiModeVisual(bool isEnable) {
    // The two looks are set as opposites, so one call leaves exactly one of them active.
    imageOn->SetActive(isEnable);
    imageOff->SetActive(!isEnable);
}

void BtnSwitchAiMode::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

}  // namespace XLQ::Gameplay
