/*
 * Runs the account's requests as chains of callbacks, each step started by the answer to the one
 * before. A sign-in goes from the social service to HandleLoginResponse, through a sign-up if the
 * account is new here, and on to HandleSignIn, which logs in to the backend and refreshes the
 * panel. Backup and restore start after a confirmation, raise the process cover and lower it when
 * progress reaches its end or a timer runs out. Callbacks hold a Ref to the panel and test it
 * before use, because the panel may be gone when an answer comes.
 */
#include <nlohmann/json.hpp>

#include "core/covers/ScreenCover.h"
#include "core/events/AccountEvents.h"
#include "core/events/EventDispatcher.h"
#include "data/DataManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "menu/settings/SettingPanelController.h"
#include "online/SocialSignIn.h"
#include "online/XLQServer.h"

// The account's duties of the settings: signing in and out, and the cloud copy of the save files.

namespace XLQ::Entry::Settings {

void SettingPanelController::SignIn() {
    // One sign-in at a time: a second press would otherwise add the listener again and start
    // another login.
    if (isSigningIn) return;
    isSigningIn = true;
    auto& social = SocialSignIn::Instance();
    social.LoginResponse.Add(this, &SettingPanelController::HandleLoginResponse);
    // An account that signed in here before needs only a fresh token, and no second sign-up.
    storedAccountId = Engine::Preferences::Get(USER_ID_KEY);
    // The id is read afresh at each sign-in. An empty one, which is also what SignOut writes,
    // means the full login.
    if (storedAccountId.empty())
        social.Login();
    else
        social.LoginWithCurrentToken(storedAccountId);
}

void SettingPanelController::HandleLoginResponse(const nlohmann::json& data) {
    // The listener serves one answer. It is removed before any outcome is looked at, so a failed
    // sign-in can be started again like a first one.
    SocialSignIn::Instance().LoginResponse.Remove(this, &SettingPanelController::HandleLoginResponse);
    isSigningIn = false;
    ScreenCover::EnableProcessCover(false);
    if (!data.value("result", false)) return Engine::Log::Info("The social sign-in did not succeed");
    const std::string accountId = data.value("userid", ""), token = data.value("token", "");
    // The sign-in dialog is done; the backend's part takes a moment.
    ScreenCover::EnableProcessCover(true);
    // The sign-up is skipped when the answer names the account this sign-in began from. With "A"
    // stored, an answer for "A" goes straight to the login, while one for "B" signs up first.
    if (!storedAccountId.empty() && accountId == storedAccountId) return HandleSignIn(accountId, token);
    const Engine::Ref<SettingPanelController> self(this);
    // An account that exists already answers with errors; the login that follows settles it either way.
    XLQServer::Instance().RequestSignUp(
        accountId, token, data.value("name", ""), "", [self, accountId, token](const nlohmann::json& reply) {
            Engine::Log::Info("SignUpResult: {}", reply.value("result", false));
            Engine::Log::Info("SignUpMess: {}", reply.contains("message") ? reply["message"].dump() : "");
            if (self) self->HandleSignIn(accountId, token);
        });
}

void SettingPanelController::HandleSignIn(const std::string& accountId, const std::string& token) {
    const Engine::Ref<SettingPanelController> self(this);
    // The cover comes down for success and failure alike, before the result is read. The id is
    // stored even if the panel has gone meanwhile; the refresh alone needs the panel.
    XLQServer::Instance().RequestLogin(accountId, token, [self, accountId](const nlohmann::json& reply) {
        ScreenCover::EnableProcessCover(false);
        if (!reply.value("result", false)) return Engine::Log::Info("Login error!");
        // Only an account that the backend took is remembered for the next sign-in.
        Engine::Preferences::Set(USER_ID_KEY, accountId);
        Engine::Log::Info("Login successfull!");
        // Name, buttons and rank are refreshed together 3 seconds after the login, not at once.
        // The panel is tested again inside, since it can disappear during the wait.
        if (self)
            self->CallLater("CheckHasUser", CHECK_USER_DELAY, [self] {
                if (self) {
                    self->CheckHasUser();
                    self->CheckRankInfo();
                }
            });
    });
}

void SettingPanelController::DisableScreenCoverLater() {
    // Dropping the earlier call gives each transfer its full 10 seconds. If one began at 0 s and
    // the next at 8 s, the old call would uncover the screen 2 seconds into the second transfer;
    // now the cover may last until 18 s.
    CancelCalls("DisableScreenCover");
    CallLater("DisableScreenCover", TRANSFER_TIMEOUT, [this] { DisableScreenCover(); });
}

void SettingPanelController::RestoreData() {
    ScreenCover::ShowConfirm("Restore server data?",
                             "Data on device will be overriden by server one. Are you sure you want to do this?",
                             [self = Engine::Ref<SettingPanelController>(this)] {
                                 if (!self) return;
                                 ScreenCover::EnableProcessCover(true);
                                 // The fallback is set before the request, so if the request
                                 // throws, the cover still comes down after the timeout. The catch
                                 // below only logs.
                                 self->DisableScreenCoverLater();
                                 try {
                                     XLQServer::Instance().RequestLoadBinData([self](int current, int max) {
                                         if (self) self->OnRestoreProgress(current, max);
                                     });
                                 } catch (const std::exception& error) {
                                     Engine::Log::Error("The restore did not start: {}", error.what());
                                 }
                             });
}

void SettingPanelController::OnRestoreProgress(int current, int max) {
    // Reports before the end are ignored: 3 of 5 returns here, 5 of 5 finishes. The fallback is
    // then cancelled, so that it cannot lower the cover of something that starts later.
    if (current != max) return;
    CancelCalls("DisableScreenCover");
    ScreenCover::EnableProcessCover(false);
    // The event goes out before the notice, so its listeners have been told of the restored data
    // when the player reads about it.
    GameEvent::EventDispatcher::Instance().Dispatch(Events::DataRestoredEvent{});
    ScreenCover::ShowNotify("", "Load data successful");
}

void SettingPanelController::BackupData() {
    ScreenCover::ShowConfirm(
        "Back up Data?", "You data on server will be overriden by the one on device. Are you sure you want to do this?",
        [self = Engine::Ref<SettingPanelController>(this)] {
            if (!self) return;
            ScreenCover::EnableProcessCover(true);
            self->DisableScreenCoverLater();
            auto& server = XLQServer::Instance();
            server.RequestSaveBinData([self](int current, int max) {
                if (self) self->OnBackupProgress(current, max);
            });
            // The hero attributes travel in a request of their own. The end of the backup does not
            // wait for it: the cover follows the progress of the save above, and this answer is
            // just logged.
            server.SaveMyHeroAttribute(Data::DataManager::Instance().GetPlayerHeroAttributeSet(-1),
                                       [](const nlohmann::json& reply) {
                                           if (reply.contains("message"))
                                               Engine::Log::Info("Save Hero Attribute: {}", reply["message"].dump());
                                       });
        });
}

void SettingPanelController::OnBackupProgress(int current, int max) {
    if (current != max) return;
    CancelCalls("DisableScreenCover");
    ScreenCover::EnableProcessCover(false);
    CheckHasUser();  // the copy just made can be restored at once
    ScreenCover::ShowNotify("", "Backup data successful");
}

void SettingPanelController::SignOut() {
    ScreenCover::ShowConfirm(
        "Sign Out", "Your data on Device will be deleted. Make sure that you've already backed up before!", [] {
            try {
                // The stored id goes first. Even if a later step throws, the next SignIn finds it
                // empty and takes the full login. The event comes last, once the session and the
                // server's user have been dealt with. Nothing here touches the panel, so the
                // callback needs no reference to it.
                Engine::Preferences::Set(USER_ID_KEY, "");
                SocialSignIn::ForgetSession();
                XLQServer::Instance().ClearnUser();
                GameEvent::EventDispatcher::Instance().Dispatch(Events::SignOutEvent{});
            } catch (const std::exception& error) {
                Engine::Log::Error("Signing out failed: {}", error.what());
            }
        });
}

}  // namespace XLQ::Entry::Settings
