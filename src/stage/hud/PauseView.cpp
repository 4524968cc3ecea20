/*
 * Turns the pause panel's buttons into calls on the running stage's controller, and its switches
 * into changes of the sound settings. The controller is looked up at each click rather than kept,
 * and without a stage a button only plays its click. SoundManager holds the mute state; the
 * toggles show its inverse, read on creation and again after each switch.
 */
#include "stage/hud/PauseView.h"

#include "core/input/ApplicationHandler.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Toggle.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"

namespace XLQ::Gameplay {
namespace {

GameplayController* Controller() {
    const auto stage = GameplayManager::Instance();
    return stage ? &stage->GameController() : nullptr;
}

void Click() {
    SoundManager::Instance().PlaySfxUI(SfxUI::Button_click);
}

}  // namespace

void PauseView::Describe(Engine::Fields& fields) {
    fields("toggleMusic", toggleMusic)("toggleSound", toggleSound);
    fields.Action("OnPlayClicked", this, &PauseView::OnPlayClicked)
        .Action("OnMenuClicked", this, &PauseView::OnMenuClicked)
        .Action("OnRetryClicked", this, &PauseView::OnRetryClicked)
        .Action("SwitchToggleMusic", this, &PauseView::SwitchToggleMusic)
        .Action("SwitchToggleSound", this, &PauseView::SwitchToggleSound);
}

void PauseView::OnCreated() {
    if (toggleMusic) toggleMusic->SetOnSilently(!SoundManager::IsMuteMusic());
    if (toggleSound) toggleSound->SetOnSilently(!SoundManager::IsMuteSound());
}

void PauseView::EnableView(bool isEnable) {
    Owner().SetActive(isEnable);
    // The back key takes the same path as the play button, click sound included.
    if (isEnable) ApplicationHandler::AddBackPressListenner([this] { OnPlayClicked(); }, Owner());
}

void PauseView::OnPlayClicked() {
    if (auto* controller = Controller()) controller->KeepPlay();
    Click();
}

void PauseView::OnMenuClicked() {
    if (auto* controller = Controller()) controller->BackToMenu(false);
    Click();
}

void PauseView::OnRetryClicked() {
    if (auto* controller = Controller()) controller->Retry();
    Click();
}

// The passed value is ignored: the stored setting is flipped and the toggle is then set from it,
// so the two cannot drift apart. Setting it silently keeps that from counting as another switch.
void PauseView::SwitchToggleMusic(bool) {
    SoundManager::ToggleMusicSetting();
    Click();
    if (toggleMusic) toggleMusic->SetOnSilently(!SoundManager::IsMuteMusic());
}

void PauseView::SwitchToggleSound(bool) {
    SoundManager::ToggleSoundSetting();
    Click();
    if (toggleSound) toggleSound->SetOnSilently(!SoundManager::IsMuteSound());
}

}  // namespace XLQ::Gameplay
