#pragma once

#include <string_view>

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace XLQ::Entry {
class EntryPanel;
}

/// Starts the game in the title scene. It sets the frame rate, and half a second after the scene starts it makes
/// the persistent managers (once per run: the back key, the input switch, the ads and analytics clients) and shows
/// the title canvas. Play either plays the intro movie, on the first run, or hands the player over to the menu;
/// the movie's end hands over too, and starts the first story stage.
///
/// The event bus, the pool, the sound manager and the screen covers are not made here: they make themselves.
class GameInitController final : public Engine::Component {
public:
    static constexpr int TARGET_FRAME_RATE = 55;
    static constexpr float INIT_DELAY = 0.5f;
    static constexpr std::string_view ENTRY_CANVAS = "UI/EntryCanvas";

    void Describe(Engine::Fields& fields) override;

    /// The title canvas, made from "UI/EntryCanvas" on first use.
    XLQ::Entry::EntryPanel& EntryCanvas();

    /// A play button: the movie the first time, the menu after it has been seen (or with the developer switch on).
    void OnTouchToPlay();
    /// The movie has ended or was skipped.
    void OnSkipStory();

    /// Where the title lets go of the player, after play or after the movie (`startFirstStage`): it makes the menu
    /// root from `mainTemplate`, switches the title canvas off and loads the scene "Main"; after the movie the root
    /// then starts story chapter 1, stage 1 behind the loading cover. A title without a `mainTemplate` sets that
    /// stage as the next one in `GameplayConfig` and gives the player the title screen back.
    void HandOverToMenu(bool startFirstStage);

    /// Whether the persistent managers have been made in this run.
    static bool IsInited();

private:
    void OnCreated() override;
    void OnStarted() override;
    Engine::Routine StartUp();

    Engine::Template gameInitTemplate;
    Engine::Template mainTemplate;  ///< The menu root.
    Engine::Ref<XLQ::Entry::EntryPanel> entryCanvas;
};
