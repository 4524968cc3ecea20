/*
 * Connects the buttons of a lost stage to the gameplay controller. Opening the panel clears the
 * back-key stack, and each click is passed straight to the matching controller call.
 */
#include "stage/results/LosePanel.h"

#include "core/input/ApplicationHandler.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"

namespace XLQ::Gameplay {
namespace {

// Looked up at each click, so the panel stores no reference; a GameplayManager must exist by then.
GameplayController& Controller() {
    return GameplayManager::Instance()->GameController();
}

}  // namespace

void LosePanel::Describe(Engine::Fields& fields) {
    // OnMenuClicked is virtual, so a call through this member pointer reaches a derived panel's
    // override.
    fields.Action("OnPlayLastClicked", this, &LosePanel::OnPlayLastClicked)
        .Action("OnMenuClicked", this, &LosePanel::OnMenuClicked)
        .Action("OnRetryClicked", this, &LosePanel::OnRetryClicked);
}

void LosePanel::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void LosePanel::OnEnabled() {
    ApplicationHandler::ClearStack();
}

void LosePanel::OnPlayLastClicked() {
    Controller().LastMission();
}

void LosePanel::OnMenuClicked(bool isBackToMainMenu) {
    Controller().BackToMenu(isBackToMainMenu);
}

void LosePanel::OnRetryClicked() {
    Controller().Retry();
}

}  // namespace XLQ::Gameplay
