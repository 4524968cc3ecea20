#include "stage/GameplayController.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/config/ConfigAssetRegistry.h"
#include "core/util/GameUtilities.h"
#include "core/util/ResourcePath.h"
#include "data/stats/HeroAttributeSet.h"
#include "data/weapons/WeaponCollection.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/render/CameraFollow.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "stage/GameplayManager.h"
#include "stage/GameplayModel.h"
#include "stage/IUpdatable.h"
#include "stage/hud/BtnSwitchAiMode.h"
#include "stage/hud/BtnSwitchWeapon.h"
#include "stage/hud/DartsChargerView.h"
#include "stage/level/Level.h"
#include "stage/pieces/SegmentItem.h"

namespace XLQ::Gameplay {
namespace {

constexpr float SLOW_MOTION_TIME_SCALE = 0.3f;

}  // namespace

void GameplayController::Describe(Engine::Fields& fields) {
    fields("gameplayCanvas", gameplayCanvas)("dartsChargerView", dartsChargerView)("btnSwitchWeapon", btnSwitchWeapon)(
        "btnSwitchAiMode", btnSwitchAiMode);
}

void GameplayController::OnAwake() {
    gameManager = GetComponent<GameplayManager>();
    GameUtilities::SetTimeScale(1);
    currentTimeScale = GameUtilities::TimeScale();

    registerSegmentItem.Add(this, &GameplayController::OnRegisterSegmentItem);
    onImpactSegmentItem.Add(this, &GameplayController::OnSegmentItemCollected);
    onGameOver.Add(this, &GameplayController::OnGameOverHandler);

    allyTeammanager = {};
    opponentTeamManager = {};
}

void GameplayController::OnStart() {
    playerTryLeft = Model().RegistedPlayerLife();
}

void GameplayController::InitGame(Engine::Ref<Combat::InputManager> input) {
    inputManager = std::move(input);
    SpawnPlayerHero();
    switch (GameplayManager::GameMode()) {
        case GameMode::Story:
        case GameMode::TestScene:
        case GameMode::LevelDesign:
        case GameMode::None:
        case GameMode::Tower:
        case GameMode::TryWeapon:
        case GameMode::PVP:
            break;
        default:
            throw std::out_of_range("The stage cannot be played in this mode");
    }
    timerCoroutine = StartRoutine(StageClock());
    isPlaying = true;
}

std::string GameplayController::HeroTemplatePath(int heroId) {
    return fmt::format("{0}Hero{1}/Hero{1}", Utilities::ResourcePath::heroPath, heroId);
}

void GameplayController::SpawnPlayerHero() {
    // Heroes are made here from their templates once those exist; until then the camera shows the level's start.
    if (const auto level = Engine::Scenes::FindComponent<Level>()) FollowWithCamera(level->GetTransform());
}

void GameplayController::FollowWithCamera(Engine::Transform& target) {
    const auto follow = Engine::Scenes::FindComponent<Engine::CameraFollow>();
    if (!follow) return;
    follow->RemoveAllTargets();
    follow->AddTarget(target, OFFSET_FOLLOW);
    follow->Snap();
}

Engine::Routine GameplayController::StageClock() {
    co_await Engine::Seconds(2);
    if (GameplayManager::GameMode() != GameMode::Story) co_return;
    for (;;) {
        if (isStopWatchActive) Model().AddTimePass(1);
        co_await Engine::Seconds(1);
    }
}

void GameplayController::OnUpdate(float dt) {
    std::erase_if(listUpdatableObjects, [](const auto& updatable) { return !updatable; });
    // By index, and reading the length again each time, since a tick may add or remove objects.
    for (std::size_t i = 0; i < listUpdatableObjects.size(); ++i)
        if (auto* updatable = listUpdatableObjects[i].Get()) Engine::Log::Guard([&] { updatable->OnUpdate(dt); });
}

void GameplayController::AssignUpdateObject(IUpdatable& obj, bool isAssign) {
    const Engine::Ref<IUpdatable> handle(obj);
    const auto listed = std::ranges::find(listUpdatableObjects, handle);
    if (isAssign && listed == listUpdatableObjects.end())
        listUpdatableObjects.push_back(handle);
    else if (!isAssign && listed != listUpdatableObjects.end())
        listUpdatableObjects.erase(listed);
}

void GameplayController::EnableGameplayCanvas(bool isEnable) {
    if (gameplayCanvas) gameplayCanvas->SetActive(isEnable);
}

void GameplayController::UpdateBtnSwitchWeapon(const EquipedWeaponStruct& next) {
    if (btnSwitchWeapon && btnSwitchWeapon->IsShown())
        btnSwitchWeapon->ShowWeaponIcon(ConfigAssetRegistry::WeaponCollection()->GetWeaponTypeIcon(next.weaponType));
}

void GameplayController::DoSlowMotionEffect(float duration) {
    StartRoutine(SlowMotion(duration));
}

Engine::Routine GameplayController::SlowMotion(float duration) {
    GameUtilities::SetTimeScale(SLOW_MOTION_TIME_SCALE);
    co_await Engine::RealSeconds(duration);
    GameUtilities::SetTimeScale(1);
}

void GameplayController::OnGameOverHandler(bool isPlayerSuccess, int /*direction*/) {
    onGameOver.Remove(this, &GameplayController::OnGameOverHandler);
    timerCoroutine.Stop();
    gameManager->OnGameover(isPlayerSuccess);
}

void GameplayController::OnDestroyed() {
    onGameOver.Clear();
    onPlayerRevival.Clear();
    onUnitDead.Clear();
    onPlayerHitClimbBlock.Clear();
    registerSegmentItem.Clear();
    onImpactSegmentItem.Clear();
    hero = nullptr;
    GameUtilities::SetTimeScale(1);
}

GameplayModel& GameplayController::Model() const {
    return gameManager->Model();
}

}  // namespace XLQ::Gameplay
