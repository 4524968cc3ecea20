#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class Scene;
enum class LoadMode;
}  // namespace Engine

namespace XLQ::Events {
struct DataRestoredEvent;
struct SignOutEvent;
}  // namespace XLQ::Events

namespace XLQ::Entry {

class EntryModelController;
class EntryTopBarController;
class MainMenuController;

/// The root of the menu: the one object that holds the menu's canvas, its top bar (the child "EntryTopBar") and the
/// main page with every panel (child 1). The title makes it from `ROOT_TEMPLATE` when the player presses play; it
/// then outlives scene loads, hidden while a stage runs and shown again by each load of "Main". Sign-out and a cloud
/// restore destroy it and go back to the title.
///
/// Screens reach the menu through `Instance()`, and start a stage through it: they fill `GameplayConfig`, and the
/// root covers the screen, stops the music, hides itself and loads "Gameplay".
class EntryController final : public Engine::Component {
public:
    static constexpr std::string_view ROOT_TEMPLATE = "Menu/MenuRoot";
    static constexpr std::string_view MODEL_TEMPLATE = "Menu/EntryModelController";
    static constexpr std::string_view TOP_BAR = "EntryTopBar";
    static constexpr int MAIN_MENU_INDEX = 1;
    static constexpr float LOADING_TIME = 2;  ///< Seconds of the loading cover before the stage loads.

    /// The root, or empty while there is none.
    static Engine::Ref<EntryController> Instance();
    /// Makes the root from its template, as the title does on play.
    static EntryController& Create();

    void Describe(Engine::Fields& fields) override;

    XLQ::Entry::MainMenuController& MainMenuController();
    EntryTopBarController& EntryTopBar();
    /// The hero figure of the menu, made at the top of the current scene when there is none.
    EntryModelController& EntryModelCharacter();

    /// The menu comes back: shown, the last panel open again, and perhaps the rating prompt.
    void Reactive();
    /// Puts the quit question at the bottom of the back-key stack and opens the last panel.
    void OpenPanel();
    void EnableEntryTopBar(bool isEnable);
    /// What the back key would do.
    void OnBackScreen();
    void OpenSettingPanel();
    /// Shows or hides the whole menu.
    void SetActive(bool isActive);

    /// Puts the selected hero's loadout into `GameplayConfig`.
    static void SetUpPlayerHeroGameplayConfig();
    /// Plays the stage that `GameplayConfig` describes: the loading cover for 2 s, then "Gameplay".
    void LoadGameplayFromConfig();
    /// The intro movie has ended: story stage 1-1 starts at once.
    void OnFinishStoryMovie();
    /// Posts the feedback form to `url` and tells the player by toast how it went. It runs on the root, so it goes
    /// on after the feedback screen has closed. An empty `url` sends it to the game's own backend.
    void DoSendFeedback(const std::string& url, const std::string& email, const std::string& feedback,
                        const std::string& platform, const std::string& version, const std::string& model);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;

    void OnSignOut(const Events::SignOutEvent&);
    void OnDataRestored(const Events::DataRestoredEvent&);
    /// Destroys the root and goes back to the title.
    void TearDown();
    void ShowQuitQuestion();

    static inline Engine::Ref<EntryController> instance;

    Engine::Ref<XLQ::Entry::MainMenuController> mainController;
    Engine::Ref<EntryTopBarController> entryTopBar;
    Engine::Ref<EntryModelController> entryModelCharacter;
};

}  // namespace XLQ::Entry
