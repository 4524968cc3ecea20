/*
 * Signs the player in with a name and passphrase through an instantiated dialog, or with a session
 * kept in a local file. The dialog passes its input to Submit, whose reply either leaves the
 * dialog open for another try or stores the session, closes the dialog and answers. All answers go
 * through Respond, where the waiting flag lets one answer out for each login. The dialog itself
 * only checks input and shows status.
 */
#include "online/SocialSignIn.h"

#include "core/input/ApplicationHandler.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiText.h"
#include "online/BackendAccess.h"

using namespace Engine;
using nlohmann::json;

namespace {

// Gives nothing when the file is missing, is not valid JSON, or lacks userid or token; a read
// error is logged and treated the same, so LoginWithCurrentToken falls back to the dialog.
std::optional<json> KeptSession() {
    try {
        const auto text = DataFolder::Read(SocialSignIn::SESSION_FILE);
        if (!text) return std::nullopt;
        auto session = json::parse(*text, nullptr, false);
        if (session.is_object() && session.contains("userid") && session.contains("token")) return session;
    } catch (const std::exception& error) {
        Log::Warning("The social sign-in's session could not be read: {}", error.what());
    }
    return std::nullopt;
}

}  // namespace

void SocialSignIn::Login() {
    if (dialog) return;
    waiting = true;
    dialog = Template::Load(DIALOG_TEMPLATE).Instantiate();
}

void SocialSignIn::LoginWithCurrentToken(const std::string& accountId) {
    const auto session = KeptSession();
    if (!session || session->value("userid", "") != accountId) return Login();
    waiting = true;
    Ref<SocialSignIn> self(this);
    // Answers through a delayed call, so LoginResponse is not raised while the caller is still
    // inside this method. The session is captured by value because the local one is gone by then.
    CallLater("KeptToken", 0, [self, session = *session] {
        if (self)
            self->Respond({{"result", true},
                           {"userid", session["userid"]},
                           {"name", session.value("name", "")},
                           {"token", session["token"]}});
    });
}

bool SocialSignIn::HasKeptSession(const std::string& accountId) {
    const auto session = KeptSession();
    return session && session->value("userid", "") == accountId;
}

void SocialSignIn::ForgetSession() {
    DataFolder::Delete(SESSION_FILE);
}

void SocialSignIn::Submit(const std::string& name, const std::string& passphrase) {
    auto view = dialog ? dialog->GetComponent<SocialSignInDialog>() : nullptr;
    if (view) {
        view->SetBusy(true);
        view->ShowStatus("Signing in...");
    }
    Ref<SocialSignIn> self(this);
    Online::Backend().SocialLogin(name, passphrase, [self](const Services::Backend::Reply& reply) {
        // When no answer is owed, as after Cancel, the reply is dropped before a session is
        // written.
        if (!self || !self->waiting) return;
        auto view = self->dialog ? self->dialog->GetComponent<SocialSignInDialog>() : nullptr;
        if (reply.HasErrors()) {
            // The player may try again, or give up with Cancel.
            Log::Info("The social login failed: {}", reply.errors.value("message", ""));
            if (view) {
                view->SetBusy(false);
                view->ShowStatus(reply.errors.value("unreachable", false) ? "The sign-in service cannot be reached"
                                                                          : reply.errors.value("message", ""));
            }
            // The waiting flag stays set, so listeners hear nothing of a failed try.
            return;
        }
        const json session{{"userid", reply.data.value("userid", "")},
                           {"name", reply.data.value("name", "")},
                           {"token", reply.data.value("token", "")}};
        Log::Info("Social login: {} {}", session["userid"].get<std::string>(), session["name"].get<std::string>());
        Log::Guard([&] { DataFolder::Write(SESSION_FILE, session.dump()); });
        if (self->dialog) self->dialog->Destroy();
        // Cleared before the answer, so a listener that calls Login again gets a new dialog
        // instead of returning early.
        self->dialog = nullptr;
        self->Respond(
            {{"result", true}, {"userid", session["userid"]}, {"name", session["name"]}, {"token", session["token"]}});
    });
}

void SocialSignIn::Cancel() {
    if (dialog) dialog->Destroy();
    dialog = nullptr;
    Log::Info("The social login was cancelled");
    Respond({{"result", false}});
}

void SocialSignIn::Respond(const json& answer) {
    if (!waiting) return;
    // Cleared before raising: a listener may call Login, and the flag it sets must not be
    // overwritten afterwards.
    waiting = false;
    LoginResponse.Raise(answer);
}

void SocialSignInDialog::Describe(Fields& fields) {
    fields.Required("nameField", nameField).Required("passphraseField", passphraseField);
    fields.Required("statusText", statusText).Required("btnSubmit", btnSubmit);
    fields.Action("OnSubmit", this, &SocialSignInDialog::OnSubmit)
        .Action("OnCancel", this, &SocialSignInDialog::OnCancel);
}

void SocialSignInDialog::OnStarted() {
    // The back press counts as giving up, just like the cancel action.
    ApplicationHandler::AddBackPressListenner([this] { OnCancel(); }, Owner());
    passphraseField->SetMasked(true);
    nameField->Focus();
    // Enter goes from the name to the passphrase, and from there signs in as the button does.
    nameField->onSubmit.Add(this, [this](const std::string&) { passphraseField->Focus(); });
    passphraseField->onSubmit.Add(this, [this](const std::string&) {
        // Enter does not pass through the button, so the busy state is checked here to prevent a
        // second request while one runs.
        if (btnSubmit->IsInteractable()) OnSubmit();
    });
}

void SocialSignInDialog::OnSubmit() {
    const std::string name = nameField->Text();
    const std::string passphrase = passphraseField->Text();
    if (name.empty()) return ShowStatus("Give your name");
    // A passphrase of size 7 is refused here, without a request; one of size 8 goes on to Submit.
    if (passphrase.size() < 8) return ShowStatus("A passphrase has at least 8 characters");
    SocialSignIn::Instance().Submit(name, passphrase);
}

void SocialSignInDialog::OnCancel() {
    SocialSignIn::Instance().Cancel();
}

void SocialSignInDialog::ShowStatus(const std::string& text) {
    statusText->SetText(text);
}

void SocialSignInDialog::SetBusy(bool busy) {
    // Only the submit button is disabled, so the player can still cancel during the check.
    btnSubmit->SetInteractable(!busy);
}
