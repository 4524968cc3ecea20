/*
 * Wires the title's buttons and carries the optional sign-in through a chain of routines and
 * callbacks. Both ways in, `AutoSignIn` at start and `SignIn` from the button, subscribe
 * `HandleLoginResponse` to the social sign-in; a good answer leads on through `SignUp` and
 * `HandleSignIn` to `OnLoggedIn`. The flag `signingIn` is raised at either way in and lowered when
 * the social login fails or the game login has answered, which keeps attempts from overlapping.
 */
#include "core/entry/EntryPanel.h"

#include "core/entry/MoviePlayer.h"
#include "core/util/WaitForSec.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/UiText.h"
#include "online/SocialSignIn.h"
#include "online/XLQServer.h"

using namespace Engine;

namespace XLQ::Entry {

namespace {

constexpr std::string_view MOVIE = "Movie";
/// How long a sign-in at start waits for the backend to answer at all.
constexpr float AUTO_SIGN_IN_WAIT = 5;

}  // namespace

void EntryPanel::Describe(Fields& fields) {
    // The one reference that must be set, which is why the code uses it without a test; the
    // optional ones below are tested before each use.
    fields.Required("btnPlayWithAuthentication", btnPlayWithAuthentication);
    fields("btnPlayAsGuest", btnPlayAsGuest)("btnSignIn", btnSignIn)("debugText", debugText);
    fields.Action("OnPlay", this, &EntryPanel::OnPlay).Action("OnSkipVideo", this, &EntryPanel::OnSkipVideo);
    fields.Action("PlayAsGuest", this, &EntryPanel::PlayAsGuest);
    fields.Action("PlayWithAuthentication", this, &EntryPanel::PlayWithAuthentication);
    fields.Action("SignIn", this, &EntryPanel::SignIn);
}

void EntryPanel::OnStarted() {
    // `Exists` comes first because `Instance` would make the server object merely to ask it for a
    // user.
    if (XLQServer::Exists() && XLQServer::Instance().MyUser()) {
        if (btnSignIn) btnSignIn->SetActive(false);
        if (debugText) debugText->SetText("Login Successfull");
        return;
    }
    // `OnLoggedIn` stores this id after a successful login. While it is empty nothing starts by
    // itself and the title waits for the button.
    const std::string id = Preferences::Get(USER_ID_KEY);
    if (!id.empty() && SocialSignIn::HasKeptSession(id)) StartRoutine(AutoSignIn());
}

Routine EntryPanel::WaitForBackend() {
    // The backend's first answer comes a moment after its client is made.
    auto& server = XLQServer::Instance();
    // Polls every quarter of a second, at most 20 times (20 x 0.25 = 5). It ends the same way
    // whether the backend answered or not, so a caller that cares must ask `IsAvailable` again.
    for (float waited = 0; !server.IsAvailable() && waited < AUTO_SIGN_IN_WAIT; waited += 0.25f)
        co_await WaitForSec::Wait(0.25f);
}

Routine EntryPanel::AutoSignIn() {
    co_await WaitForBackend();
    // The player may have pressed the sign-in button during the wait, so the flag is tested after
    // it; going on would subscribe the handler a second time.
    if (!XLQServer::Instance().IsAvailable() || signingIn) co_return;
    signingIn = true;
    if (btnSignIn) btnSignIn->SetActive(false);
    SocialSignIn::Instance().LoginResponse.Add(this, &EntryPanel::HandleLoginResponse);
    SocialSignIn::Instance().LoginWithCurrentToken(Preferences::Get(USER_ID_KEY));
}

void EntryPanel::SignIn() {
    if (signingIn) return;
    signingIn = true;
    SocialSignIn::Instance().LoginResponse.Add(this, &EntryPanel::HandleLoginResponse);
    SocialSignIn::Instance().Login();
}

void EntryPanel::HandleLoginResponse(const nlohmann::json& data) {
    // Each attempt subscribes anew, so the handler comes off at every answer, good or bad. Left in
    // place, it would run twice for the next attempt.
    SocialSignIn::Instance().LoginResponse.Remove(this, &EntryPanel::HandleLoginResponse);
    if (!data.value("result", false)) {
        signingIn = false;
        if (debugText) debugText->SetText("Social login failed");
        btnPlayWithAuthentication->SetActive(true);
        Log::Info("The social login failed");
        return;
    }
    StartRoutine(SignUp(data));
}

// Takes `data` by value: the routine is suspended while it waits for the backend, and the caller's
// reference may be gone when it goes on.
Routine EntryPanel::SignUp(nlohmann::json data) {
    co_await WaitForBackend();
    const std::string id = data.value("userid", "");
    const std::string token = data.value("token", "");
    // The answer may arrive after the panel has been destroyed. The callbacks here and in
    // `HandleSignIn` therefore hold a `Ref` and test it, rather than rely on a bare `this`.
    Ref<EntryPanel> self(this);
    XLQServer::Instance().RequestSignUp(
        id, token, data.value("name", ""), "", [self, id, token](const nlohmann::json& answer) {
            // An account that exists already fails its sign-up; the login goes on all the same.
            Log::Info("SignUpResult: {}", answer.value("result", false) ? "True" : "False");
            Log::Info("SignUpMess: {}", answer.value("message", ""));
            if (self) self->HandleSignIn(id, token, 0);
        });
}

void EntryPanel::HandleSignIn(const std::string& id, const std::string& token, float delay) {
    Ref<EntryPanel> self(this);
    CallLater("HandleSignIn", delay, [self, id, token] {
        if (!self) return;
        XLQServer::Instance().RequestLogin(id, token, [self, id](const nlohmann::json& answer) {
            if (self) self->OnLoggedIn(id, answer);
        });
    });
}

void EntryPanel::OnLoggedIn(const std::string& id, const nlohmann::json& answer) {
    signingIn = false;
    if (answer.value("result", false)) {
        // Only a login that went through names the account on this device.
        Log::Guard([&] { Preferences::Set(USER_ID_KEY, id); });
        if (debugText) debugText->SetText("Login Successfull");
        Log::Info("Login success");
    } else {
        if (debugText) debugText->SetText("Login Error: " + answer.value("message", ""));
        Log::Info("Login error");
    }
    if (btnSignIn) btnSignIn->SetActive(false);
    if (btnPlayAsGuest) btnPlayAsGuest->SetActive(false);
    btnPlayWithAuthentication->SetActive(true);
}

void EntryPanel::EnablePlayBtn() {
    btnPlayWithAuthentication->SetActive(true);
}

void EntryPanel::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void EntryPanel::SetActiveEntryScreen(bool isActive) {
    // Goes by position, so another order of the canvas's children would change what is switched. A
    // canvas without children is left as it is.
    if (Owner().ChildCount() > 0) Owner().Child(0).SetActive(isActive);
}

Ref<XLQ::UI::MoviePlayer> EntryPanel::MoviePlayer() {
    // Looked up on the first call and kept. While there is no such child the result stays empty,
    // and each call looks again.
    if (!moviePlayer)
        if (const auto movie = Owner().Find(MOVIE)) moviePlayer = movie->GetComponent<XLQ::UI::MoviePlayer>();
    return moviePlayer;
}

}  // namespace XLQ::Entry
