#include "stage/GameplayManager.h"

#include <stdexcept>

#include "combat/input/InputManager.h"
#include "combat/text/CombatEffectManager.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameConfig.h"
#include "core/config/GameplayConfig.h"
#include "core/covers/ScreenCover.h"
#include "core/entry/SessionStatistic.h"
#include "data/DataManager.h"
#include "data/quests/QuestId.h"
#include "data/story/StoryMissison.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "stage/GameplayController.h"
#include "stage/GameplayModel.h"
#include "stage/GameplayTemplates.h"

namespace XLQ::Gameplay {
namespace {

/// Seconds of game time that the level is given to settle, with the camera off, before play starts.
constexpr float LEVEL_SETTLE_TIME = 0.5f;

const GameplayConfig& Config() {
    return *ConfigAssetRegistry::GameplayConfig();
}

}  // namespace

Engine::Ref<GameplayManager> GameplayManager::Instance() {
    if (!instance) instance = Engine::Scenes::FindComponent<GameplayManager>();
    return instance;
}

GameplayController& GameplayManager::GameController() const {
    return *gameController;
}

void GameplayManager::SetModel(std::unique_ptr<GameplayModel> value) {
    model = std::move(value);
}

int GameplayManager::TopStoryEnemyLevel(int chapter, int stage) {
    // Each chapter's foes stand six levels a chapter higher than the last one's start, so that the later chapters
    // climb fast; the mini-boss's stage comes a chapter's worth higher and the boss's two.
    int level = stage + 6 * chapter * (chapter - 1);
    if (stage == 6) level += chapter;
    if (stage == GameConfig::STAGE_PER_CHAPTER) level += 2 * chapter;
    return level;
}

int GameplayManager::GetEnemySpawnLevel() const {
    const auto& config = Config();
    switch (gameMode) {
        case ::GameMode::Tower:
            return config.TowerLevel();
        case ::GameMode::Story: {
            const int chapter = config.ChapterId();
            return TopStoryEnemyLevel(chapter, config.MissionId()) - Engine::Random::Range(0, chapter);
        }
        default:
            return 1;
    }
}

void GameplayManager::OnGameover(bool isPlayerSuccess) {
    SessionStatistic::OnGameOver(isPlayerSuccess);
    Data::DataManager::Instance().GainQuestProcess(Data::Quest::QuestId::KillEnemy, model->Kills());
}

void GameplayManager::ReplayLevel() {
    Engine::Scenes::Load(Engine::Scenes::Active().Name());
}

void GameplayManager::OnCreated() {
    instance = this;
    auto& config = *ConfigAssetRegistry::GameplayConfig();
    gameMode = config.GameMode();
    if (gameMode == ::GameMode::PVP) config.ValidatePVPInput();
    if (const auto* templates = ConfigAssetRegistry::GameplayTemplates()) templates->PreloadGameplayObject(gameMode);

    InitReferences();
    InitInput();

    model = std::make_unique<GameplayModel>();
    if (const auto* missions = ConfigAssetRegistry::StoryMission())
        model->SetMissionTargets(missions->GetStoryMissionData(config.ChapterId(), config.MissionId()));
    model->SetRegistedPlayerLife(ConfigAssetRegistry::GameConfig()->GetLifeCountByMode(gameMode));

    StartRoutine(LoadLevel());
}

void GameplayManager::InitReferences() {
    if (!gameController) {
        gameController = GetComponent<GameplayController>();
        if (!gameController) throw std::logic_error("The stage root needs a GameplayController beside it");
        gameController->OnAwake();
    }
    if (const auto effects = GetComponent<Combat::CombatEffectManager>()) effects->OnAwake();
}

void GameplayManager::InitInput() {
    // The hub sits with the on-screen controls in the HUD, which is still hidden: it counts as inactive here.
    inputManager = Owner().GetComponentInChildren<Combat::InputManager>(true);
    if (inputManager) inputManager->InitInputs();
}

void GameplayManager::OnStarted() {
    gameController->OnStart();
}

void GameplayManager::OnFrame(float dt) {
    gameController->OnUpdate(dt);
}

void GameplayManager::OnDestroyed() {
    if (instance == this) instance = nullptr;
}

Engine::Routine GameplayManager::LoadLevel() {
    Engine::Scenes::Load(Config().GetLevel(), Engine::LoadMode::Additive);
    co_await Engine::Until([] { return !Engine::Scenes::IsLoading(); });

    const auto camera = Engine::Camera::Main();
    if (camera) camera->SetEnabled(false);
    co_await Engine::Seconds(LEVEL_SETTLE_TIME);
    if (camera) camera->SetEnabled(true);

    gameController->InitGame(inputManager);
    // The menu put the loading cover up; the HUD shows once it has faded away.
    ScreenCover::ShowLoading(false, [controller = gameController] {
        if (controller) controller->EnableGameplayCanvas(true);
    });
}

}  // namespace XLQ::Gameplay
