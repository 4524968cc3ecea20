// The controller's end of a stage: what is decided and saved per mode, and the result panel that follows.

#include <fmt/format.h>
#include <algorithm>

#include <nlohmann/json.hpp>

#include "combat/input/InputManager.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "core/covers/ScreenCover.h"
#include "core/sound/SoundManager.h"
#include "core/util/GameUtilities.h"
#include "data/DataManager.h"
#include "data/quests/QuestId.h"
#include "data/resources/Amounts.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/story/StoryDataManager.h"
#include "data/tower/TowerDataManager.h"
#include "data/tower/TowerRewardConfig.h"
#include "engine/content/Template.h"
#include "engine/render/CameraFollow.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"
#include "online/AdsManager.h"
#include "online/GameAnalytics.h"
#include "online/XLQServer.h"
#include "online/arena/ArenaAccount.h"
#include "online/arena/PvpDataManager.h"
#include "online/arena/PvpRankingConfig.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "stage/GameplayModel.h"
#include "stage/hud/BtnSwitchAiMode.h"
#include "stage/hud/BtnSwitchWeapon.h"
#include "stage/hud/GameplayDataView.h"
#include "stage/hud/PauseView.h"
#include "stage/pieces/CheckPoint.h"
#include "stage/results/LosePanel.h"
#include "stage/results/VictoryPanel.h"
#include "stage/tower/TowerEnemySpawner.h"

namespace XLQ::Gameplay {
namespace {

/// Interstitials start once the player has passed this stage.
constexpr int INTERSTITIAL_CHAPTER = 1, INTERSTITIAL_STAGE = 5;

// Shares its name with the namespace `Data`. Before `::` the compiler looks only for namespaces
// and types, so `Data()` and `Data::Quest` can stand side by side here.
Data::DataManager& Data() {
    return Data::DataManager::Instance();
}

}  // namespace

// Settles the stage at once and leaves only the showing to `DoShowGameOverView`: rewards, progress
// and loot are booked here, while the result panel follows after a delay. A failed story stage or
// tower floor books none of them.
void GameplayController::OnGameOverHandler(bool isPlayerSuccess, int /*direction*/) {
    // Unsubscribing first makes the first result final: a hero who dies after touching the last
    // checkpoint raises the event again, but this handler no longer hears it.
    onGameOver.Remove(this, &GameplayController::OnGameOverHandler);
    // Whatever was under way for the hero is over: a revival due, the offer, a pause.
    isGameOver = true;
    // A revival still waiting out its delay would otherwise bring the hero back into a decided
    // stage.
    CancelCalls(revivalAtCheckPoint);
    // Asks the field, not `MoreTryView()`, which would build the panel just to hide it.
    if (moreTryView) moreTryView->EnableView(false);
    // Brings back the time scale from before the pause; at 0 the delay ahead of the result,
    // counted in game time, would not pass. `KeepPlay` also listens for the back key again, but
    // with `isGameOver` already set `PauseGame` returns at once.
    if (isPaused) KeepPlay();

    const auto mode = GameplayManager::GameMode();
    const auto& config = *ConfigAssetRegistry::GameplayConfig();
    // Asked before the switch below records the stage's points, so this win is not taken for an
    // earlier one.
    if (mode == GameMode::Story && isPlayerSuccess &&
        !Data().StoryDataManager().IsStagePassed(config.ChapterId(), config.MissionId()))
        GameAnalytics::LogFirstClearStory(config.ChapterId(), config.MissionId());

    StartRoutine(DoShowGameOverView(isPlayerSuccess));

    if (towerEnemySpawner && (mode == GameMode::Tower || mode == GameMode::TryWeapon)) {
        towerEnemySpawner->StopFallingStone();
        towerEnemySpawner->StopSpawnEnemy();
    }
    switch (mode) {
        case GameMode::Tower:
            if (!isPlayerSuccess) break;
            // Must come before `AchieveTowerLevel`, since the claim compares the floor with the
            // highest one cleared. With 4 cleared, a win on floor 5 pays out; were 5 recorded
            // first, it would pass for a repeat.
            ClaimTowerReward(config.TowerLevel());
            Data().TowerDataManager().AchieveTowerLevel(config.TowerLevel());
            timerCoroutine.Stop();
            Data().GainQuestProcess(Data::Quest::QuestId::ClearTower, 1);
            SaveLootItemToData();
            break;
        case GameMode::Story:
            timerCoroutine.Stop();
            if (!isPlayerSuccess) break;
            // The camera stays on the shrine that ended the stage while the hero walks off.
            if (!registedCheckPoint.empty() && registedCheckPoint.rbegin()->second) {
                if (const auto follow = Engine::Scenes::FindComponent<Engine::CameraFollow>()) {
                    follow->RemoveAllTargets();
                    // The map is sorted by index, so `rbegin()` is the checkpoint with the highest
                    // one. The old targets have to go first, or the camera would still follow the
                    // hero.
                    follow->AddTarget(registedCheckPoint.rbegin()->second->GetTransform(), OFFSET_FOLLOW);
                    follow->Snap();
                }
            }
            Data().GainQuestProcess(Data::Quest::QuestId::ClearStory, 1);
            Data().StoryDataManager().RecordStagePoint(config.ChapterId(), config.MissionId(),
                                                       Model().SummaryMissionResult());
            SaveLootItemToData();
            break;
        // The arena and the try-out end up here: no quest progress and no picked-up loot is
        // granted. The arena's own reward comes later, from `ShowPvPStatChanged`.
        default:
            timerCoroutine.Stop();
            break;
    }
    gameManager->OnGameover(isPlayerSuccess);
}

void GameplayController::GrantLoot(const std::vector<Data::AssetStruct>& loot) {
    auto& resources = Data().PlayerResourceManager();
    for (const auto& stack : loot) {
        if (stack.AssetType() == AssetType::Gear) {
            // Gear is rolled one piece at a time, so a stack of two drops grants two pieces.
            for (int i = 0; i < stack.Value(); ++i) resources.GainAsset(stack.WithValue(1), false, false);
        } else {
            resources.GainAsset(stack, false, false);
        }
    }
    // Stands after the loop so that a long list costs one save; an empty list saves too.
    resources.SaveData();
}

void GameplayController::SaveLootItemToData() {
    GrantLoot(Model().LootItems());
}

void GameplayController::ClaimTowerReward(int floorId) {
    // A repeated floor still calls `ShowReward`, with null, to tell the panel that there is no
    // reward this time.
    if (Data().TowerDataManager().FirstClearHighestLevel() >= floorId) {
        if (const auto panel = VictoryView()) panel->ShowReward(nullptr);
        return;
    }
    const auto rewards = Entry::Tower::TowerRewardConfig::GetClearReward(floorId);
    Data().PlayerResourceManager().GainAssets(rewards, false, true);
    // The pointer holds good only during this call, as `rewards` is local to the method.
    if (const auto panel = VictoryView()) panel->ShowReward(&rewards);
}

// Waits, may show an ad, clears the HUD, then opens the result. A win waits 3 seconds and a loss
// 1; an ad adds one more, making 4 and 2.
Engine::Routine GameplayController::DoShowGameOverView(bool isPlayerSuccess) {
    co_await Engine::Seconds(static_cast<float>(DELAY_SHOW_GAMEOVER(isPlayerSuccess)));
    const auto mode = GameplayManager::GameMode();
    if (AdsManager::IsInterstitialAdAvailable() &&
        Data().StoryDataManager().IsStagePassed(INTERSTITIAL_CHAPTER, INTERSTITIAL_STAGE) &&
        mode != GameMode::TryWeapon) {
        AdsManager::ShowInterstitialIfAvailable();
        co_await Engine::Seconds(1);
    }
    if (pauseView) pauseView->EnableView(false);
    if (dataView) dataView->EnableView(false);
    if (inputManager) inputManager->EnableView(false);
    // The weapon and helper switches are controls too, and have nothing to do on a result.
    if (btnSwitchWeapon) btnSwitchWeapon->SetActive(false);
    if (btnSwitchAiMode) btnSwitchAiMode->SetActive(false);
    SoundManager::Instance().StopSceneMusic();

    // The try-out has no result panel: the cover leads back to the menu's main page, and
    // `co_return` skips all that follows.
    if (mode == GameMode::TryWeapon) {
        if (const auto cover = ScreenCover::Instance()) cover->SetLoadingTextureType(LoadingContentType::Tower);
        ScreenCover::ShowLoading(
            true, [this] { BackToMenu(true); }, 1, true);
        co_return;
    }
    if (isPlayerSuccess) {
        if (const auto panel = VictoryView()) {
            panel->SetActive(true);
            panel->SummaryMission(Model());
        }
    } else {
        if (const auto panel = LoseView()) panel->SetActive(true);
        SoundManager::Instance().PlaySfxGameplay(SfxGameplay::Lose);
    }
    // Comes last because it fills the panel opened just above, which the getters hand out again.
    ShowPvPStatChanged(isPlayerSuccess);
}

void GameplayController::ShowPvPStatChanged(bool isPlayerWin) {
    if (GameplayManager::GameMode() != GameMode::PVP) return;
    auto& season = Online::PvpDataManager::Instance();
    const auto& ranks = *ConfigAssetRegistry::PvpRankingConfig();
    const int lastPoint = season.Score();
    const auto account = Online::SignedInAccount();
    // Rank 0 stands for a player who is not signed in.
    const int lastRank = account ? account->rank : 0;
    const auto& rewards = ranks.GetPvpBattleReward(isPlayerWin);
    if (isPlayerWin) {
        const int streak = season.WinStreak();
        // The bonus goes by the streak before this win. After 2 wins in a row it is looked up for
        // 2, while the panel shows 3 and 3 is stored.
        const int change = Online::PvpRankingConfig::GetBonusScoreFromWinStreak(streak);
        if (const auto panel = VictoryView()) {
            panel->ShowWinStreak(streak + 1);
            panel->ShowPointChange(lastPoint, Data::Amounts::Add(lastPoint, change));
            panel->ShowRankChange(lastRank, season.LocalUpdateNewPlayerRank(change));
            panel->ShowReward(&rewards);
        }
        season.SetScore(Data::Amounts::Add(lastPoint, change));
        season.SetWinStreak(Data::Amounts::Add(streak, 1));
    } else {
        // The backend keeps the score of record, which never falls below 0; the client shows the loss as the backend
        // will count it but keeps its own numbers.
        const int change = Online::PvpRankingConfig::GetMinusScore();
        if (const auto panel = LoseView()) {
            // With 10 points and a change of -25 the sum is -15, so the panel shows 0.
            panel->ShowPointChange(lastPoint, std::max(0, Data::Amounts::Add(lastPoint, change)));
            panel->ShowRankChange(lastRank, season.LocalUpdateNewPlayerRank(change));
            panel->ShowReward(&rewards);
        }
    }
    // Winner and loser both get a battle reward; only its content depends on the result.
    Data().PlayerResourceManager().GainAssets(rewards, false, true);
    XLQServer::Instance().SendPVPResult(isPlayerWin, ConfigAssetRegistry::GameplayConfig()->OppentName(),
                                        [](const nlohmann::json&) {});
}

Engine::Ref<PauseView> GameplayController::PauseView() {
    // Inside the class `PauseView` means this method, so the type needs its namespace. If the
    // template lacks the component, the field stays empty and the next call loads the panel again.
    if (!pauseView) pauseView = LoadPanel<Gameplay::PauseView>("PauseView");
    return pauseView;
}

Engine::Ref<MoreTryView> GameplayController::MoreTryView() {
    if (!moreTryView) moreTryView = LoadPanel<Gameplay::MoreTryView>("MoreTryView");
    return moreTryView;
}

// The mode picks the template on first use only; later calls return the same panel. In the tower
// that first use is `ClaimTowerReward`, well before the panel is due on screen.
Engine::Ref<VictoryPanel> GameplayController::VictoryView() {
    if (!iVictoryView) {
        const auto mode = GameplayManager::GameMode();
        iVictoryView = LoadPanel<VictoryPanel>(mode == GameMode::Story ? "AdventureVictoryView"
                                               : mode == GameMode::PVP ? "PvpVictoryView"
                                                                       : "TowerVictoryView");
    }
    return iVictoryView;
}

Engine::Ref<LosePanel> GameplayController::LoseView() {
    if (!iLoseView) {
        const auto mode = GameplayManager::GameMode();
        iLoseView = LoadPanel<LosePanel>(mode == GameMode::Story ? "AdventureLoseView"
                                         : mode == GameMode::PVP ? "PvpLoseView"
                                                                 : "TowerLoseView");
    }
    return iLoseView;
}

}  // namespace XLQ::Gameplay
