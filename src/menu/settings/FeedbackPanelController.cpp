/*
 * Checks the player's address and text, then hands them to the menu root together with the
 * platform, app version and device model. A send passes through IsInputAvailable first, and a form
 * that fails it stays open under a toast. The panel waits for no reply: once the root has the
 * text, it hides itself. The store button uses the same link opener as the rating prompt.
 */
#include "menu/settings/FeedbackPanelController.h"

#include "core/AppSettings.h"
#include "core/covers/ScreenCover.h"
#include "engine/content/Fields.h"
#include "engine/platform/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "menu/root/EntryController.h"
#include "menu/settings/RatePanel.h"

namespace XLQ::Entry::Settings {

void FeedbackPanelController::Describe(Engine::Fields& fields) {
    fields.Required("emailField", emailField).Required("feedbackField", feedbackField)("btnStore", btnStore);
    fields.Action("OnClickSendFeedback", this, &FeedbackPanelController::OnClickSendFeedback);
    fields.Action("OnClickGotoStore", this, &FeedbackPanelController::OnClickGotoStore);
    fields.Action("SetActive", this, &FeedbackPanelController::SetActive);
}

// The store button is optional in Describe, so it may be null here; the two required fields are
// used without such a check.
void FeedbackPanelController::OnEnabled() {
    if (btnStore) btnStore->SetActive(!AppSettings::Current().storeUrl.empty());
}

void FeedbackPanelController::SetActive(bool isActive) {
    Owner().SetActive(isActive);
    // It opens from the settings, a pop-up, and must come above them.
    if (isActive) Owner().SetAsLastSibling();
}

bool FeedbackPanelController::IsInputAvailable() const {
    const std::string& email = emailField->Text();
    return !email.empty() && email.find('@') != std::string::npos && !feedbackField->Text().empty();
}

void FeedbackPanelController::OnClickSendFeedback() {
    if (!IsInputAvailable()) return ScreenCover::ShowToast("Please give us your email and feedback");
    // Without a root nothing is sent, and the form stays open with what was typed.
    const auto root = EntryController::Instance();
    if (!root) return;
    root->DoSendFeedback(AppSettings::Current().feedbackUrl, emailField->Text(), feedbackField->Text(),
                         Engine::Device::Platform(), Engine::Device::AppVersion(), Engine::Device::Model());
    // The root goes on sending after the form has gone.
    SetActive(false);
}

void FeedbackPanelController::OnClickGotoStore() {
    RatePanel::OpenStoreLink();
}

}  // namespace XLQ::Entry::Settings
