// The controller's lives: the hero's death, the revival at the current checkpoint, and the offer of one more try
// once the lives are spent.

#include <stdexcept>

#include "combat/input/InputManager.h"
#include "combat/stats/HeroStatManager.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameConfig.h"
#include "core/covers/ScreenCover.h"
#include "core/input/ApplicationHandler.h"
#include "core/sound/SoundManager.h"
#include "data/DataManager.h"
#include "data/heroes/HeroConfig.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/stats/HeroAttributeSet.h"
#include "engine/scene/SceneObject.h"
#include "hero/HeroComponentManager.h"
#include "online/AdsManager.h"
#include "online/GameAnalytics.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "stage/GameplayModel.h"
#include "stage/hud/GameplayDataView.h"
#include "stage/hud/ScreenBloodView.h"
#include "stage/pieces/CheckPoint.h"
#include "stage/tower/TowerEnemySpawner.h"

namespace XLQ::Gameplay {
namespace {

/// Seconds from a death to the revival at the checkpoint, and from a bought or watched revival to the hero's return.
constexpr float REVIVE_DELAY = 1, REVIVE_AFTER_OFFER_DELAY = 0.3f;

// The registry must already hold the game config, since its pointer is followed without a test.
const GameConfig& Rules() {
    return *ConfigAssetRegistry::GameConfig();
}

}  // namespace

// Resets the flow for a new stage. Checkpoints registered before this call are forgotten, so
// registration has to come after it.
void GameplayController::AwakeStageFlow() {
    registedCheckPoint.clear();
    checkPointIndex = 0;
    isGameOver = isPaused = false;
    if (const auto offer = MoreTryView())
        offer->responseOnRevival.Add(this, &GameplayController::ResponeOnMoreTryHandler);
}

// The hero should already be spawned when this runs: the health listener and avatar are set up
// here once, and are skipped if there is no hero.
void GameplayController::StartStageFlow() {
    ApplicationHandler::AddBackPressListenner([this] { PauseGame(); }, Owner());
    if (inputManager) inputManager->onPauseClicked.Add(this, &GameplayController::PauseGame);
    SetCheckPoint(0, 0);
    if (GameplayManager::GameMode() == GameMode::Story && dataView) dataView->UpdateViewOnStart(Model());
    // Passes the count back to itself on purpose, because the setter also writes it to the HUD.
    SetPlayerTryLeft(playerTryLeft);

    if (hero) {
        auto& stats = hero->HeroStatManager();
        stats.onHealthChanged.Add(this, [this](float current, float maximum) {
            if (dataView) dataView->UpdatePlayerHealthView(current, maximum);
        });
        if (dataView) {
            // The listener above reports later changes, so the starting health is pushed by hand.
            dataView->UpdatePlayerHealthView(stats.CurrentStats().hp, stats.OriginStats().hp);
            if (const auto* config = ConfigAssetRegistry::GetHeroConfig(hero->AttributeSet()->heroId))
                dataView->UpdateAvatar(config->Avatar());
        }
    }
}

// Changes to the life count go through here to keep the HUD in step with the field.
void GameplayController::SetPlayerTryLeft(int value) {
    playerTryLeft = value;
    if (dataView) dataView->UpdatePlayerLifeView(value);
}

void GameplayController::OnHeroBeHit(int /*priority*/) {
    if (screenBloodView) screenBloodView->DoBlood();
}

void GameplayController::OnHeroDie() {
    // A hero who falls once the stage is decided changes nothing: no revival is sold after a win.
    if (isGameOver) return;
    if (screenBloodView) screenBloodView->DoBlood();
    // The stage clock stands still from the death until RevivalAtCheckPoint has put the hero back,
    // so time spent on the revival offer is not counted.
    isStopWatchActive = false;
    Model().AddDie();
    if (IsAvailableToRevival())
        CallLater(revivalAtCheckPoint, REVIVE_DELAY, [this] { RevivalAtCheckPoint(); });
    else
        onGameOver.Raise(false, 0);
}

// Tells whether a death may still lead on to RevivalAtCheckPoint, which either spends a life or
// opens the offer. A false answer makes OnHeroDie end the stage as lost.
bool GameplayController::IsAvailableToRevival() const {
    if (GameplayManager::GameMode() == GameMode::PVP) return false;
    // In the tower a floor whose time is up also ends at the last life.
    if (GameplayManager::GameMode() == GameMode::Tower && towerEnemySpawner && towerEnemySpawner->IsSaveTimeOver() &&
        playerTryLeft == 0)
        return false;
    // Both limits must be used up to refuse. With a maximum of 2, a count of 2 and no lives gives
    // false, while a count of 2 with one life, or a count of 1 with none, gives true.
    return !(Model().RevivalCount() >= Rules().MaxRevivalCount() && playerTryLeft < 1);
}

// Runs after a delay, from a death or from an accepted offer. With no lives left it opens the
// offer and stops there; otherwise it takes one life and brings the hero back.
void GameplayController::RevivalAtCheckPoint() {
    // The stage may have been decided while the delay ran.
    if (isGameOver) return;
    if (playerTryLeft == 0) {
        // The controls stay hidden while the offer is up; OnRevivalSuccess shows them again.
        if (inputManager) inputManager->EnableView(false);
        const int used = Model().RevivalCount();
        // With a video limit of 1, a count of 0 allows a video and a count of 1 leaves it out.
        const bool isAllowVideo = used < Rules().MaxRevivalByVideo();
        if (const auto offer = MoreTryView()) offer->ShowRevival(Rules().RevivalCost(used), isAllowVideo);
        return;
    }
    SetPlayerTryLeft(playerTryLeft - 1);
    Model().AddLifeUsed();
    RevivePlayer();
    isStopWatchActive = true;
    onPlayerRevival.Raise(checkPointIndex);
    SoundManager::Instance().PlaySfxCharacter(SfxCharacter::Revival);
}

void GameplayController::RevivePlayer() {
    if (hero) {
        hero->Transform().Owner().SetActive(true);
        hero->Transform().SetPosition(GetCheckPointPosition());
        hero->Revival();
    }
    // Looks the index up with find, so an unregistered checkpoint is not added to the map, and an
    // empty entry is passed over.
    if (const auto found = registedCheckPoint.find(checkPointIndex); found != registedCheckPoint.end() && found->second)
        found->second->ActiveFx();
}

void GameplayController::ResponeOnMoreTryHandler(RevivalResponse response) {
    // An answer that arrives after the stage is decided neither charges the player nor ends the
    // stage twice.
    if (isGameOver) return;
    switch (response) {
        case RevivalResponse::Decline:
            onGameOver.Raise(false, 0);
            if (moreTryView) moreTryView->EnableView(false);
            break;
        case RevivalResponse::Purchase: {
            auto& resources = Data::DataManager::Instance().PlayerResourceManager();
            // Priced from the count before this revival is recorded, the same way as the price
            // that RevivalAtCheckPoint put in the offer.
            const auto cost = Rules().RevivalCost(Model().RevivalCount());
            // When the player cannot pay, nothing is consumed and the offer is not closed here, so
            // another answer can still be given.
            if (!resources.IsAssetAvailable(cost, true)) break;
            resources.ConsumeAsset(cost);
            OnRevivalSuccess();
            Model().AddPurchaseRevival();
            break;
        }
        case RevivalResponse::Video:
            if (!AdsManager::IsVideoRewardAvailable(AdsManager::VIDEO_REWARD_ADS)) {
                ScreenCover::ShowToast("Video is not ready!");
                break;
            }
            // The offer's counter is halted before the ad starts, so that it does not run on
            // behind it.
            if (moreTryView) moreTryView->StopCounter();
            AdsManager::ShowVideoRewardedAds(
                AdsManager::VIDEO_REWARD_ADS,
                [this, self = Engine::Ref<GameplayController>(this)] {
                    // The ad may finish after the stage has gone or been decided. The captured
                    // reference is tested first, because this must not be used once the controller
                    // no longer exists.
                    if (!self || isGameOver) return;
                    OnRevivalSuccess();
                    Model().AddVideoRevival();
                    GameAnalytics::LogEvent(GameAnalytics::VIDEO_REVIVAL);
                },
                [] { ScreenCover::ShowToast("Failed to show ads!"); },
                [] { ScreenCover::ShowToast("Failed to show ads!"); });
            break;
        default:
            throw std::out_of_range("unknown answer to the revival offer");
    }
}

// Shared by the purchase and video answers. It refills the lives and then goes through
// RevivalAtCheckPoint like an ordinary death.
void GameplayController::OnRevivalSuccess() {
    if (moreTryView) moreTryView->EnableView(false);
    if (inputManager) inputManager->EnableView(true);
    // The extra life pays for the revival scheduled below. With 2 registered lives the count goes
    // to 3 and drops back to 2 when the hero returns; with 0 registered, it is what keeps the
    // offer from opening again.
    SetPlayerTryLeft(Model().RegistedPlayerLife() + 1);
    CallLater(revivalAtCheckPoint, REVIVE_AFTER_OFFER_DELAY, [this] { RevivalAtCheckPoint(); });
}

}  // namespace XLQ::Gameplay
