#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include "engine/scene/Component.h"

#include "engine/scene/Event.h"
#include "engine/time/Routine.h"

namespace Engine {
class UiText;
}

namespace XLQ::UI {
class MoviePlayer;
}

namespace XLQ::Entry {

/// The title canvas. Its first child is the title screen with the play and sign-in buttons and a line of sign-in
/// status; its child "Movie" holds the intro movie, switched off until play asks for it. The play buttons only raise
/// `onPlay` and `onSkipVideo`: the title scene's `GameInitController` decides what they lead to.
///
/// Signing in is optional: the social sign-in, then sign-up and login at the game backend. A player who signed in
/// on this device before is logged in again by itself while the token that the social sign-in keeps lasts.
class EntryPanel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Shows the play button, once start-up is done.
    void EnablePlayBtn();
    /// The whole canvas.
    void SetActive(bool isActive);
    /// The title screen alone.
    void SetActiveEntryScreen(bool isActive);
    /// The player of the child "Movie"; empty when the canvas has none.
    Engine::Ref<XLQ::UI::MoviePlayer> MoviePlayer();

    // Button actions.
    void OnPlay() { onPlay.Raise(); }
    void PlayAsGuest() { onPlay.Raise(); }
    void PlayWithAuthentication() { onPlay.Raise(); }
    void OnSkipVideo() { onSkipVideo.Raise(); }
    void SignIn();

    /// The login step of the sign-in, `delay` seconds from now.
    void HandleSignIn(const std::string& id, const std::string& token, float delay);

    /// The preference that names the signed-in account.
    static constexpr std::string_view USER_ID_KEY = "UserIDKey";

    Engine::Event<> onPlay;
    Engine::Event<> onSkipVideo;

private:
    void OnStarted() override;
    void HandleLoginResponse(const nlohmann::json& data);
    void OnLoggedIn(const std::string& id, const nlohmann::json& answer);
    Engine::Routine AutoSignIn();
    Engine::Routine SignUp(nlohmann::json data);
    Engine::Routine WaitForBackend();

    Engine::Ref<Engine::SceneObject> btnPlayAsGuest, btnSignIn, btnPlayWithAuthentication;
    Engine::Ref<Engine::UiText> debugText;
    bool signingIn = false;
    Engine::Ref<XLQ::UI::MoviePlayer> moviePlayer;
};

}  // namespace XLQ::Entry
