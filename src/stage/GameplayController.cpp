#include "stage/GameplayController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "combat/input/InputManager.h"
#include "combat/states/StateMachine.h"
#include "combat/stats/HeroStatManager.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "core/sound/SoundManager.h"
#include "core/util/GameUtilities.h"
#include "core/util/ResourcePath.h"
#include "data/heroes/HeroConfig.h"
#include "data/stats/HeroAttributeSet.h"
#include "data/weapons/WeaponCollection.h"
#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/platform/Log.h"
#include "engine/render/CameraFollow.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"
#include "hero/HeroComponentManager.h"
#include "hero/model/HeroGearManager.h"
#include "online/AdsManager.h"
#include "stage/GameplayManager.h"
#include "stage/GameplayModel.h"
#include "stage/IUpdatable.h"
#include "stage/hud/BossHealthBar.h"
#include "stage/hud/BtnSwitchAiMode.h"
#include "stage/hud/BtnSwitchWeapon.h"
#include "stage/hud/DartsChargerView.h"
#include "stage/level/Level.h"
#include "stage/pieces/SegmentItem.h"

namespace XLQ::Gameplay {
namespace {

constexpr float SLOW_MOTION_TIME_SCALE = 0.3f, SLOW_MOTION_PITCH = 0.5f;
/// Units between each arena hero and the checkpoint that they start at.
constexpr float ARENA_HALF_DISTANCE = 5;

}  // namespace

void GameplayController::Describe(Engine::Fields& fields) {
    fields("gameplayCanvas", gameplayCanvas)("dartsChargerView", dartsChargerView)("bossHealthBar", bossHealthBar)(
        "btnSwitchWeapon", btnSwitchWeapon)("btnSwitchAiMode", btnSwitchAiMode);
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
            break;
        case GameMode::PVP:
            SpawnOpponentPlayerHero();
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

Engine::Ref<Combat::HeroComponentManager> GameplayController::SpawnHeroUnit(const HeroAttributeSet& set, bool isAlly) {
    const std::string path = HeroTemplatePath(set.heroId);
    if (!Engine::Template::Exists(path)) {
        Engine::Log::Error("Cannot load mainHero");
        return nullptr;
    }
    const auto unit = Engine::Template::Load(path).Instantiate()->GetComponent<Combat::HeroComponentManager>();
    unit->SetTeam(isAlly);
    unit->SetAttributeSet(std::make_shared<HeroAttributeSet>(set));
    unit->HeroGearManager().Init();
    return unit;
}

void GameplayController::SpawnPlayerHero() {
    // A stage loaded without a menu before it, as in developer scenes and tests, has no loadout and no hero.
    const auto& loadout = ConfigAssetRegistry::GameplayConfig()->PlayerHeroAttributeSet();
    if (!loadout.listEquipedWeapon.empty()) hero = SpawnHeroUnit(loadout, true);
    if (!hero) {
        // Without a hero the stage still shows its level, from the start.
        if (const auto level = Engine::Scenes::FindComponent<Level>()) FollowWithCamera(level->GetTransform());
        return;
    }
    hero->InitAwake(inputManager);
    hero->SetAiMode(false);
    FollowWithCamera(hero->Transform());
    Engine::Vec2 start = GetCheckPointPosition();
    if (GameplayManager::GameMode() == GameMode::PVP) start.x -= ARENA_HALF_DISTANCE;
    hero->Transform().SetPosition(start);
    hero->Intro();

    auto& stats = hero->HeroStatManager();
    stats.AddRunOutOfHealthListener(Engine::Handler<>(this, &GameplayController::OnHeroDie));
    stats.AddOnHitListener(Engine::Handler<int>(this, &GameplayController::OnHeroBeHit));
    InitBtnSwitchWeapon();
    CalculateGameTrapDamage();
}

void GameplayController::SpawnOpponentPlayerHero() {
    const auto opponent = SpawnHeroUnit(ConfigAssetRegistry::GameplayConfig()->OpponentHeroAttributeSet(), false);
    if (!opponent) return;
    const auto hub = Engine::SceneObject::Create("OpponentInput")->AddComponent<Combat::InputManager>();
    opponent->InitAwake(hub);
    opponent->SetAiMode(true);
    opponent->Transform().SetPosition(GetCheckPointPosition() + Engine::Vec2(ARENA_HALF_DISTANCE, 0));
    opponent->Intro();
}

Engine::Vec2 GameplayController::GetCheckPointPosition() const {
    // Checkpoints put the hero back where it last touched one; the level's start stands on the origin.
    return {0, 0};
}

void GameplayController::InitBtnSwitchWeapon() {
    const auto& loadout = *hero->AttributeSet();
    const auto* heroConfig = ConfigAssetRegistry::GetHeroConfig(loadout.heroId);
    if (btnSwitchWeapon) {
        const bool shown = heroConfig && heroConfig->UsableWeaponTypes().size() > 1;
        btnSwitchWeapon->SetActive(shown);
        if (shown) {
            const bool canSwitch = loadout.listEquipedWeapon.size() > 1;
            btnSwitchWeapon->SetInteractableState(canSwitch);
            btnSwitchWeapon->ListenToOnClickEvent(Engine::Handler<>(this, [this, canSwitch] {
                if (!hero) return;
                if (canSwitch)
                    hero->CharacterStateMachine().OnInputTool();
                else
                    btnSwitchWeapon->ShowTextNoti("Your second weapon is not unlocked yet");
            }));
        }
    }
    if (btnSwitchAiMode) {
        const auto mode = GameplayManager::GameMode();
        const bool shown = mode == GameMode::Tower || mode == GameMode::TestScene;
        btnSwitchAiMode->SetActive(shown);
        if (shown) {
            btnSwitchAiMode->EnableAiModeVisual(hero->AiOn());
            btnSwitchAiMode->ListenToOnClickEvent(Engine::Handler<>(this, [this] {
                if (!hero) return;
                hero->SwitchAiMode();
                btnSwitchAiMode->EnableAiModeVisual(hero->AiOn());
            }));
        }
    }
}

void GameplayController::CalculateGameTrapDamage() {
    switch (GameplayManager::GameMode()) {
        case GameMode::Story:
        case GameMode::Tower:
            generalTrapDamage.value = std::trunc(hero->HeroStatManager().OriginStats().hp / 3);
            break;
        case GameMode::TestScene:
        case GameMode::LevelDesign:
        case GameMode::None:
        case GameMode::TryWeapon:
        case GameMode::PVP:
            break;
        default:
            throw std::out_of_range("Trap damage is not known for this mode");
    }
}

void GameplayController::OnHeroDie() {
    // Lives, the revival offer and the lost stage follow here; so far the clock stops and the death is counted.
    isStopWatchActive = false;
    Model().AddDie();
}

void GameplayController::OnHeroBeHit(int /*priority*/) {
    // The HUD flashes the screen's edge with blood here once it has that view.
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
    AdsManager::RequestInterstitialAd();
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

void GameplayController::PlaceOnHud(Engine::SceneObject& panel) const {
    panel.SetParent(gameplayCanvas);
    panel.SetAsLastSibling();
    panel.GetTransform().SetLocalScale(Engine::Vec2(1));
    if (const auto rect = panel.GetComponent<Engine::UiRect>()) {
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetMargin({});
        rect->SetOwnSize({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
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
    SoundManager::Instance().SetPitch(SLOW_MOTION_PITCH);
    co_await Engine::RealSeconds(duration);
    GameUtilities::SetTimeScale(1);
    SoundManager::Instance().SetPitch(1);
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
    AdsManager::DestroyInterstitialAd();
}

GameplayModel& GameplayController::Model() const {
    return gameManager->Model();
}

}  // namespace XLQ::Gameplay
