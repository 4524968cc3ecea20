#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/entry/SceneSingleton.h"
#include "engine/scene/Event.h"

namespace Engine {
class InputField;
class UiText;
class Button;
}  // namespace Engine

/// The social sign-in: a dialog in the game that asks for a name and its passphrase, checked by the social login
/// service. The same name and passphrase reach the same account from any device. Each `Login` raises
/// `LoginResponse` exactly once: {"result": true, "userid", "name", "token"} when the player signed in, or
/// {"result": false} when they gave up. The access token expires; it is kept on the device so that a later sign-in
/// of the same account needs no passphrase until then.
///
///     SocialSignIn::Instance().LoginResponse.Add(this, &SettingPanel::HandleLoginResponse);
///     SocialSignIn::Instance().Login();
class SocialSignIn final : public SceneSingleton<SocialSignIn> {
public:
    using ReviceDataTask = Engine::Event<const nlohmann::json&>;
    static constexpr std::string_view DIALOG_TEMPLATE = "UI/SocialSignIn";
    static constexpr std::string_view SESSION_FILE = "social.session";

    /// Shows the dialog (or keeps the one that shows).
    void Login();
    /// The kept token of `accountId`, without asking the player, when there is one; otherwise the dialog.
    void LoginWithCurrentToken(const std::string& accountId);
    /// Whether a token of `accountId` is kept on this device.
    static bool HasKeptSession(const std::string& accountId);
    /// Forgets the kept token, at sign-out.
    static void ForgetSession();

    ReviceDataTask LoginResponse;

    // The dialog's buttons.
    void Submit(const std::string& name, const std::string& passphrase);
    void Cancel();

private:
    void Respond(const nlohmann::json& answer);

    Engine::Ref<Engine::SceneObject> dialog;
    bool waiting = false;  ///< A login answer is still owed.
};

/// The dialog of the social sign-in.
class SocialSignInDialog final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void OnSubmit();
    void OnCancel();
    /// A line under the fields: what went wrong, or that the check is under way.
    void ShowStatus(const std::string& text);
    void SetBusy(bool busy);

private:
    void OnStarted() override;

    Engine::Ref<Engine::InputField> nameField, passphraseField;
    Engine::Ref<Engine::UiText> statusText;
    Engine::Ref<Engine::Button> btnSubmit;
};
