// The controller's checkpoints, pause, and the ways out of a stage: retry, the next or the last stage, the menu.

#include "combat/input/InputManager.h"
#include "combat/stats/HeroStatManager.h"
#include "combat/stats/StatType.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameScenes.h"
#include "core/config/GameplayConfig.h"
#include "core/covers/ScreenCover.h"
#include "core/input/ApplicationHandler.h"
#include "core/util/GameUtilities.h"
#include "data/DataManager.h"
#include "data/stats/AttributeStat.h"
#include "data/tower/TowerDataManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "hero/HeroComponentManager.h"
#include "menu/main/MainMenuController.h"
#include "online/AdsManager.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "stage/hud/MoreTryView.h"
#include "stage/hud/PauseView.h"
#include "stage/loot/LootController.h"
#include "stage/pieces/CheckPoint.h"
#include "stage/results/LosePanel.h"
#include "stage/results/VictoryPanel.h"
#include "stage/tutorial/TutorialManager.h"

namespace XLQ::Gameplay {

void GameplayController::RegistCheckPoint(CheckPoint& checkPoint) {
    registedCheckPoint.try_emplace(checkPoint.Index(), checkPoint);
}

void GameplayController::SetCheckPoint(int index, int direction) {
    if (!registedCheckPoint.contains(index)) return;
    checkPointIndex = index;
    if (index > 0 && index + 1 == CheckPointCount()) onGameOver.Raise(true, direction);
}

Engine::Vec2 GameplayController::GetCheckPointPosition() {
    const auto found = registedCheckPoint.find(checkPointIndex);
    if (found == registedCheckPoint.end() || !found->second) return {0, 0};
    return found->second->GetTransform().Position();
}

bool GameplayController::IsCheckPointVideoAvailable(int index) const {
    return !Tutorial::TutorialManager::IsDoingTutorial() && index + 1 != CheckPointCount() &&
           AdsManager::IsVideoRewardAvailable(AdsManager::VIDEO_REWARD_ADS);
}

void GameplayController::OnFinishRegenVideo() {
    if (!hero) return;
    auto& stats = hero->HeroStatManager();
    stats.GetCurrentStatChange(Combat::StatType::CurrentHp, ValueType::Specific, stats.OriginStats().hp);
    // The shrine that healed the hero gives a drop from the stage's loot as well.
    LootController::GenerateLootItems(false, GetCheckPointPosition(), {});
}

void GameplayController::PauseGame() {
    // Once the stage is decided a pause could only get in the way of its result.
    if (isGameOver || isPaused) return;
    isPaused = true;
    currentTimeScale = GameUtilities::TimeScale();
    GameUtilities::SetTimeScale(0);
    if (inputManager) inputManager->EnableView(false);
    if (const auto panel = PauseView()) panel->EnableView(true);
}

void GameplayController::KeepPlay() {
    if (!isPaused) return;
    isPaused = false;
    GameUtilities::SetTimeScale(currentTimeScale);
    // Under an open revival offer the controls stay hidden: there is no hero to steer.
    const bool isOfferOpen = moreTryView && moreTryView->Owner().IsActiveSelf();
    if (inputManager && !isOfferOpen) inputManager->EnableView(true);
    if (pauseView) pauseView->EnableView(false);
    ApplicationHandler::AddBackPressListenner([this] { PauseGame(); }, Owner());
}

void GameplayController::ReloadStage(bool withCover) {
    EnableGameplayCanvas(false);
    const auto load = [] { Engine::Scenes::Load(GameScenes::GAMEPLAY); };
    const auto leave = [this] {
        GameUtilities::SetTimeScale(1);
        isPaused = false;
        if (hero) hero->Transform().Owner().SetActive(false);
        if (inputManager) inputManager->EnableView(false);
        if (pauseView) pauseView->EnableView(false);
        if (iVictoryView) iVictoryView->SetActive(false);
        if (iLoseView) iLoseView->SetActive(false);
    };
    if (!withCover) {
        leave();
        Engine::Scenes::Load(GameScenes::GAMEPLAY);
        return;
    }
    // The cover fades in over the stage as it stands; the new stage takes it down once it has started.
    ScreenCover::ShowLoading(true, [leave, load] {
        leave();
        load();
    });
}

void GameplayController::Retry() {
    ReloadStage(true);
}

void GameplayController::NextMission() {
    EnableGameplayCanvas(false);
    if (GameplayManager::GameMode() == ::GameMode::Tower) return NextTowerFloor();
    if (ConfigAssetRegistry::GameplayConfig()->NextLevelInChapter()) {
        ReloadStage(true);
        return;
    }
    ScreenCover::ShowLoading(true, {}, -1, true);
    BackToMenu(false);
}

void GameplayController::NextTowerFloor() {
    // The story's stage is not the tower's business. The floor above is played at once when it is the next to clear;
    // one that was cleared before costs tickets, which only the tower menu asks for.
    auto& config = *ConfigAssetRegistry::GameplayConfig();
    const int next = config.TowerLevel() + 1;
    if (next == Data::DataManager::Instance().TowerDataManager().FirstClearHighestLevel() + 1) {
        config.SetTowerLevel(next);
        ReloadStage(true);
        return;
    }
    ScreenCover::ShowLoading(true, {}, -1, true);
    BackToMenu(false);
}

void GameplayController::LastMission() {
    if (ConfigAssetRegistry::GameplayConfig()->LastLevelInChapter())
        ReloadStage(false);
    else
        BackToMenu(false);
}

void GameplayController::BackToMenu(bool isBackToMainMenu) {
    // The menu reopens the panel it had open, unless it is to start on its main page.
    if (isBackToMainMenu) Entry::MainMenuController::SetModePanel(ModePanel::None);
    Engine::Scenes::Load(GameScenes::MAIN_SCENE);
}

}  // namespace XLQ::Gameplay
