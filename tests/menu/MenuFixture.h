/*
 * Gives the menu tests a common base that loads the real "Main" scene and drives it through its
 * controllers. The constructor subscribes to the screen cover's events, so notices, toasts and
 * shown rewards pile up in vectors that a test compares in order. The static helpers reach the
 * live singletons, so Root(), MainMenu() and StoryMenu() need a menu that OpenMenu has loaded
 * first. Stars recorded by Win go into the same story records that the menu reads.
 */
#pragma once

#include <string>
#include <vector>

#include "app/ComponentTable.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "core/covers/ScreenCover.h"
#include "data/DataManager.h"
#include "data/player/PlayerSettingManager.h"
#include "data/story/StoryDataManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiText.h"
#include "menu/main/MainMenuController.h"
#include "menu/root/EntryController.h"
#include "menu/story/StoryModeController.h"
#include "online/OnlineLinks.h"
#include "support/EngineTest.h"

/// Runs the real menu scene, as a player who has seen the intro movie, and notes what the overlay is asked to show.
class MenuTest : public EngineTest {
protected:
    MenuTest() : EngineTest(App::ComponentTable()) {
        ScreenCover::onShowNotify.Add(
            this, [this](const std::string& title, const std::string&, const auto&) { notices.push_back(title); });
        ScreenCover::onShowToast.Add(this, [this](const std::string& text) { toasts.push_back(text); });
        ScreenCover::onShowAssets.Add(this, [this](const auto& assets, bool preview) {
            shownRewards.push_back({static_cast<int>(assets.size()), preview});
        });
    }

    /// Our own ad network, quick to load and to reward, linked to the game as the title links it.
    void StartQuickAds() {
        // The delays are written before the ads object is spawned, so they are in place when it
        // starts. The object is kept, as loading "Main" would otherwise destroy it.
        Engine::DataFolder::Write("settings.yaml", "adLoadSeconds: 1\nadRewardSeconds: 3");
        Spawn("AdsManager: {}\nApplicationHandler: {}")->KeepAcrossScenes();
        Online::LinkDataToOnlineClients();
    }

    /// Loads "Main" and lets it settle.
    void OpenMenu(bool movieSeen = true) {
        // Must come before the load, during which the flag matters; `false` leaves the flag as it
        // stands rather than clearing it.
        if (movieSeen) Data().PlayerSettingManager().SetHasShowStoryMovie(true);
        Engine::Scenes::Load("Main");
        Step(3);
    }

    static XLQ::Data::DataManager& Data() { return XLQ::Data::DataManager::Instance(); }
    static XLQ::Data::StoryDataManager& Story() { return Data().StoryDataManager(); }
    static GameplayConfig& Config() { return *ConfigAssetRegistry::GameplayConfig(); }
    static XLQ::Entry::EntryController& Root() { return *XLQ::Entry::EntryController::Instance(); }
    static XLQ::Entry::MainMenuController& MainMenu() { return Root().MainMenuController(); }
    static XLQ::Entry::Story::StoryModeController& StoryMenu() { return MainMenu().StoryModeController(); }

    /// Stars for the first `stages` stages of a chapter.
    static void Win(int chapter, int stages, int stars = 3) {
        for (int stage = 1; stage <= stages; ++stage) Story().RecordStagePoint(chapter, stage, stars);
    }

    static Engine::SceneObject& Find(Engine::SceneObject& from, std::string_view path) {
        const auto found = from.Find(path);
        // A missing path stops the test with the path's name instead of a null dereference.
        if (!found) throw std::logic_error("no " + std::string(path));
        return *found;
    }
    static std::string TextAt(Engine::SceneObject& from, std::string_view path) {
        return Find(from, path).GetComponent<Engine::UiText>()->Text();
    }
    static bool IsShown(Engine::SceneObject& from, std::string_view path) { return Find(from, path).IsActive(); }

    // `count` is the number of reward entries, not their amounts: 400 gold alone is {1, false}.
    struct Shown {
        int count;
        bool preview;
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    std::vector<std::string> notices, toasts;
    std::vector<Shown> shownRewards;
};
