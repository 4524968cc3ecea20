/*
 * Shows one question at a time: the texts and both actions are stored, the object is switched on
 * and the back key is tied to declining. Either answer goes through `Close`, which hides the
 * object before it runs the action.
 */
#include "core/covers/ConfirmCover.h"

#include "core/input/ApplicationHandler.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiText.h"

namespace UI::ScreenCover {

void ConfirmCover::Describe(Engine::Fields& fields) {
    fields.Required("txtTittle", txtTittle).Required("txtContent", txtContent);
    fields.Action("OnAccept", this, &ConfirmCover::OnAccept).Action("OnDecline", this, &ConfirmCover::OnDecline);
}

void ConfirmCover::ShowConfirm(const std::string& title, const std::string& content,
                               const std::function<void()>& onAccept, const std::function<void()>& onDecline) {
    acceptAction = onAccept;
    declineAction = onDecline;
    txtTittle->SetText(title);
    txtContent->SetText(content);
    Owner().SetActive(true);
    ApplicationHandler::AddBackPressListenner([this] { OnDecline(); }, Owner());
}

void ConfirmCover::OnAccept() {
    Close(acceptAction);
}

void ConfirmCover::OnDecline() {
    Close(declineAction);
}

void ConfirmCover::Close(std::function<void()>& action) {
    // Hidden before the action runs, so that a question asked by the action stays visible. An
    // empty action just closes the cover.
    Owner().SetActive(false);
    // Copied first: the action may ask the next question, which replaces both actions.
    if (const auto run = action) run();
}

}  // namespace UI::ScreenCover
