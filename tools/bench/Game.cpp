/*
 * Drives the game frame by frame for the measurements. All frames go through `Step`, which
 * advances the game by the same `FRAME` however long the work takes, so waits are counted in game
 * time and not by the clock. A runtime must be current before any stepping. A fight calls
 * `StartStage`, then `HandHeroToComputer`, and then steps until `StageIsDecided`.
 */
#include "Game.h"

#include <chrono>
#include <stdexcept>

#include "app/Startup.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameScenes.h"
#include "core/config/GameplayConfig.h"
#include "data/DataManager.h"
#include "data/heroes/HeroDataManager.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiProbe.h"
#include "menu/root/EntryController.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"

namespace Bench::Game {
namespace {

using namespace Engine;
using XLQ::Gameplay::GameplayController;
using XLQ::Gameplay::GameplayManager;

// Seconds of game time, so about 1650 frames.
constexpr double STAGE_PATIENCE = 30;

}  // namespace

RuntimeOptions RuntimeOptionsFor(const Options& options) {
    auto runtime = App::GameOptions(options.dataFolder);
    runtime.seed = 7;
    if (!options.extraContent.empty())
        runtime.contentFolders.insert(runtime.contentFolders.begin(), options.extraContent);
    return runtime;
}

// Times the whole step with a clock that adjustments of the system time cannot move.
double Step(Runtime::Draw draw) {
    const auto start = std::chrono::steady_clock::now();
    Runtime::Current().Step(FRAME, draw);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void StepUntil(const std::function<bool()>& done, Runtime::Draw draw, double patience, const std::string& what) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    for (double waited = 0; !done(); waited += FRAME) {
        if (waited > patience) throw std::runtime_error("after " + std::to_string(patience) + " s: " + what);
        Step(draw);
    }
}

std::vector<double> StartStage(int chapter, int stage, int towerFloor, Runtime::Draw draw) {
    auto& config = *ConfigAssetRegistry::GameplayConfig();
    // A floor above zero alone selects the tower; chapter and stage are then ignored.
    if (towerFloor > 0) {
        config.SetGameMode(GameMode::Tower);
        config.SetTowerLevel(towerFloor);
    } else {
        config.SetGameMode(GameMode::Story);
        config.SetChapterId(chapter);
        config.SetMissionId(stage);
    }
    auto& data = XLQ::Data::DataManager::Instance();
    config.SetPlayerHeroAttributeSet(data.GetPlayerHeroAttributeSet(data.HeroDataManager().GetSelectedHeroId()));

    std::vector<double> frames;
    // The menu outlives scene loads and hides itself while a stage runs, as its own start of a stage does.
    if (const auto menu = XLQ::Entry::EntryController::Instance()) menu->SetActive(false);
    // The old stage has to go before the new one's hero counts.
    const auto previous = GameplayManager::Instance();
    // The mode, level and hero attributes are all in the config by now, before the load is asked
    // for.
    Scenes::Load(GameScenes::GAMEPLAY);
    for (double waited = 0;; waited += FRAME) {
        if (waited > STAGE_PATIENCE) throw std::runtime_error("the stage did not start");
        frames.push_back(Step(draw));
        // `previous` is never assigned again: the wait relies on the handle turning false once the
        // old manager is gone. Until then `hero` may still be the old stage's. For a first stage
        // the handle is empty from the start and only the hero is awaited.
        if (!previous && GameplayController::hero) return frames;
    }
}

void HandHeroToComputer(Runtime::Draw draw) {
    // The button shows with the rest of the controls, once the stage's cover has gone.
    constexpr std::string_view path = "Stage/Hud/SwitchAiMode";
    StepUntil([&] { return static_cast<bool>(UiProbe::Find(path)); }, draw, 10, "no button for the computer");
    const auto button = UiProbe::Find(path);
    // Press and release go into separate frames at the same point, so that the game sees a whole
    // click.
    for (const auto phase : {PointerPhase::Down, PointerPhase::Up}) {
        GetSystem<Input>().Push(PointerEvent{MousePointer, phase, button.point});
        Step(draw);
    }
}

bool StageIsDecided() {
    const auto stage = GameplayManager::Instance();
    // A missing manager counts as decided, which ends a measuring loop instead of letting it run
    // on without a stage.
    return !stage || stage->GameController().IsGameOver();
}

}  // namespace Bench::Game
