/*
 * Takes the player from the title scene to the menu. `StartUp` waits, makes the managers if this
 * run has none yet and shows the play button; from then on the events of the title canvas drive
 * everything. Play goes to `HandOverToMenu` directly or by way of the movie, whose end arrives in
 * `OnSkipStory`. Every method reaches the canvas through `EntryCanvas`, which makes it when
 * needed.
 */
#include "core/entry/GameInitController.h"

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameConfig.h"
#include "core/config/GameScenes.h"
#include "core/config/GameplayConfig.h"
#include "core/entry/EntryPanel.h"
#include "core/entry/MoviePlayer.h"
#include "core/util/WaitForSec.h"
#include "data/DataManager.h"
#include "data/player/PlayerSettingManager.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/System.h"
#include "engine/time/Time.h"
#include "menu/root/EntryController.h"

using namespace Engine;
using XLQ::Entry::EntryPanel;

namespace {

/// What start-up knows for the whole run.
struct StartUpState final : System {
    // Kept in a system and not in the controller, so that a controller made on a later visit to
    // the title does not make the managers again.
    bool inited = false;
};

}  // namespace

void GameInitController::Describe(Fields& fields) {
    fields.Required("gameInitTemplate", gameInitTemplate)("mainTemplate", mainTemplate);
}

bool GameInitController::IsInited() {
    return GetSystem<StartUpState>().inited;
}

void GameInitController::OnCreated() {
    Time::SetTargetFrameRate(TARGET_FRAME_RATE);
}

void GameInitController::OnStarted() {
    StartRoutine(StartUp());
}

Routine GameInitController::StartUp() {
    co_await WaitForSec::Wait(INIT_DELAY);
    if (auto& state = GetSystem<StartUpState>(); !state.inited) {
        gameInitTemplate.Instantiate();
        state.inited = true;
    }
    EntryCanvas().EnablePlayBtn();
}

EntryPanel& GameInitController::EntryCanvas() {
    if (!entryCanvas) {
        const auto canvas = Template::Load(ENTRY_CANVAS).Instantiate();
        entryCanvas = canvas->GetComponent<EntryPanel>();
        if (!entryCanvas) throw std::runtime_error(fmt::format("templates/{} has no EntryPanel", ENTRY_CANVAS));
        // Subscribed where the canvas is made, so each canvas gets its listeners once, however
        // often `EntryCanvas` is called.
        entryCanvas->onPlay.Add(this, &GameInitController::OnTouchToPlay);
        entryCanvas->onSkipVideo.Add(this, &GameInitController::OnSkipStory);
    }
    return *entryCanvas;
}

void GameInitController::OnTouchToPlay() {
    const bool seenBefore = XLQ::Data::DataManager::Instance().PlayerSettingManager().HasShowStoryMovie();
    if (ConfigAssetRegistry::GameConfig()->IsEnableTestTool() || seenBefore) return HandOverToMenu(false);

    auto& canvas = EntryCanvas();
    // Switching the object on is what starts the movie, through `MoviePlayer::OnEnabled`. The
    // canvas itself must stay on, since the movie is its child; only the title screen is hidden.
    if (const auto movie = canvas.MoviePlayer()) movie->Owner().SetActive(true);
    canvas.SetActiveEntryScreen(false);
}

void GameInitController::OnSkipStory() {
    auto& canvas = EntryCanvas();
    canvas.SetActive(false);
    if (const auto movie = canvas.MoviePlayer()) movie->SkipVideo();
    HandOverToMenu(true);
}

void GameInitController::HandOverToMenu(bool startFirstStage) {
    if (startFirstStage) {
        // Set ahead of the test for a menu, so the choice of stage holds in both branches below.
        auto& next = *ConfigAssetRegistry::GameplayConfig();
        next.SetGameMode(GameMode::Story);
        next.SetChapterId(1);
        next.SetMissionId(1);
    }
    Log::Info("The title hands over to the menu{}", startFirstStage ? " and story stage 1-1" : "");

    if (!mainTemplate) {
        // Without a menu to go to, the player gets the title screen back rather than an empty scene.
        auto& canvas = EntryCanvas();
        canvas.SetActive(true);
        canvas.SetActiveEntryScreen(true);
        return;
    }
    EntryCanvas().SetActive(false);
    // A menu root may be left from an earlier visit to the title, and is then used again instead
    // of being doubled.
    if (!XLQ::Entry::EntryController::Instance()) mainTemplate.Instantiate();
    Scenes::Load(GameScenes::MAIN_SCENE);
    if (startFirstStage) XLQ::Entry::EntryController::Instance()->OnFinishStoryMovie();
}
