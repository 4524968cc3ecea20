#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace XLQ::UI {
class MoviePlayer;
}

namespace XLQ::Entry {

/// The title canvas. Its first child is the title screen with the play button; its child "Movie" holds the intro
/// movie, switched off until play asks for it. Its buttons only raise `onPlay` and `onSkipVideo`: the title scene's
/// `GameInitController` decides what they lead to.
///
/// The account sign-in will join it here: a sign-in button beside play, and a line of status below them.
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
    void OnSkipVideo() { onSkipVideo.Raise(); }

    Engine::Event<> onPlay;
    Engine::Event<> onSkipVideo;

private:
    Engine::Ref<Engine::SceneObject> btnPlayWithAuthentication;
    Engine::Ref<XLQ::UI::MoviePlayer> moviePlayer;
};

}  // namespace XLQ::Entry
