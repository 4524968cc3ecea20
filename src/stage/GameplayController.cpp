/*
 * Runs a stage from waking to teardown: it resets the time scale, spawns the hero, sets up the
 * mode, and keeps the clock, the per-frame list, slow motion and the boss bar. `OnAwake` comes
 * first because it finds the manager behind `Model`, and `InitGame` then starts play. Time passes
 * in routines that write to the model and the HUD, while `OnUpdate` ticks whatever was registered
 * through `AssignUpdateObject`. Time scale and sound pitch are shared beyond the stage, so
 * `OnDestroyed` puts them back.
 */
#include "stage/GameplayController.h"

#include <algorithm>
#include <stdexcept>

#include "combat/input/InputManager.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "core/events/EventDispatcher.h"
#include "core/events/StageEvents.h"
#include "core/sound/SoundManager.h"
#include "core/util/GameUtilities.h"
#include "data/stats/HeroAttributeSet.h"
#include "data/weapons/WeaponCollection.h"
#include "enemies/bosses/BossComponentManager.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"
#include "hero/HeroComponentManager.h"
#include "online/AdsManager.h"
#include "stage/GameplayManager.h"
#include "stage/GameplayModel.h"
#include "stage/IUpdatable.h"
#include "stage/hud/BossHealthBar.h"
#include "stage/hud/BtnSwitchAiMode.h"
#include "stage/hud/BtnSwitchWeapon.h"
#include "stage/hud/DartsChargerView.h"
#include "stage/hud/GameplayDataView.h"
#include "stage/hud/ScreenBloodView.h"
#include "stage/pieces/SegmentItem.h"
#include "stage/tower/TowerEnemySpawner.h"

namespace XLQ::Gameplay {
namespace {

constexpr float SLOW_MOTION_TIME_SCALE = 0.3f, SLOW_MOTION_PITCH = 0.5f;

}  // namespace

void GameplayController::Describe(Engine::Fields& fields) {
    fields("gameplayCanvas", gameplayCanvas)("dartsChargerView", dartsChargerView)("bossHealthBar", bossHealthBar)(
        "btnSwitchWeapon", btnSwitchWeapon)("btnSwitchAiMode", btnSwitchAiMode);
    // HUD parts are tested before use and may be left unset, but the tower modes throw in
    // `SetUpTowerFloor` without `towerEnemySpawner`.
    fields("dataView", dataView)("screenBloodView", screenBloodView)("towerEnemySpawner", towerEnemySpawner);
    fields.Action("PauseGame", this, &GameplayController::PauseGame);
}

void GameplayController::OnAwake() {
    // Must precede anything that calls `Model`, which goes through this handle unchecked.
    gameManager = GetComponent<GameplayManager>();
    GameUtilities::SetTimeScale(1);
    // Read after the reset above, so a scale left over from an earlier scene is not remembered as
    // this stage's speed.
    currentTimeScale = GameUtilities::TimeScale();

    registerSegmentItem.Add(this, &GameplayController::OnRegisterSegmentItem);
    onImpactSegmentItem.Add(this, &GameplayController::OnSegmentItemCollected);
    onGameOver.Add(this, &GameplayController::OnGameOverHandler);

    allyTeammanager = {};
    opponentTeamManager = {};
    AwakeStageFlow();
}

void GameplayController::OnStart() {
    SetPlayerTryLeft(Model().RegistedPlayerLife());
}

// The order matters: the hero exists before the stage flow starts, and the tower floor is set up
// before the clock, whose countdown reads the spawner's level config. A mode outside the list
// throws before the clock starts.
void GameplayController::InitGame(Engine::Ref<Combat::InputManager> input) {
    inputManager = std::move(input);
    SpawnPlayerHero();
    StartStageFlow();
    switch (GameplayManager::GameMode()) {
        case GameMode::Story:
        case GameMode::TestScene:
        case GameMode::LevelDesign:
        case GameMode::None:
            break;
        case GameMode::Tower:
        case GameMode::TryWeapon:
            SetUpTowerFloor();
            break;
        case GameMode::PVP:
            SpawnOpponentPlayerHero();
            break;
        default:
            throw std::out_of_range("The stage cannot be played in this mode");
    }
    timerCoroutine = StartRoutine(StageClock());
    isPlaying = true;
    // One line in the log says what is being played, for whoever reads it after a run.
    const auto& config = *ConfigAssetRegistry::GameplayConfig();
    const auto mode = GameplayManager::GameMode();
    if (mode == GameMode::Story)
        Engine::Log::Info("Story stage {}-{} begins", config.ChapterId(), config.MissionId());
    else if (mode == GameMode::Tower || mode == GameMode::TryWeapon)
        Engine::Log::Info("{} on tower floor {} begins", Engine::NameOf(mode), config.TowerLevel());
    else
        Engine::Log::Info("{} stage begins", Engine::NameOf(mode));
}

// Waits two seconds, then splits by mode: Tower counts down and ends, Story counts up for as long
// as the routine lives, and the others stop here. TryWeapon therefore gets a tower floor but no
// countdown.
Engine::Routine GameplayController::StageClock() {
    co_await Engine::Seconds(2);
    AdsManager::RequestInterstitialAd();
    if (GameplayManager::GameMode() == GameMode::Tower) co_await TowerCountdown();
    if (GameplayManager::GameMode() != GameMode::Story) co_return;
    for (;;) {
        // While the stopwatch is off the loop keeps turning without counting, so it picks up again
        // by itself when switched on.
        if (isStopWatchActive) {
            Model().AddTimePass(1);
            if (dataView) dataView->UpdateGameTimer(Model().TimePassInsec());
        }
        co_await Engine::Seconds(1);
    }
}

void GameplayController::SetUpTowerFloor() {
    if (!towerEnemySpawner) throw std::logic_error("The stage has no tower spawner");
    const auto design = ConfigAssetRegistry::GameplayConfig()->GetTowerLevelConfig();
    // The spawner needs its floor before `StartLevel`; `TowerCountdown` later reads the same
    // config back from it.
    towerEnemySpawner->SetUpTowerConfig(design);
    towerEnemySpawner->StartLevel();
    // The clock starts counting later, but from the first sight of the HUD it shows the floor's whole time.
    if (dataView && GameplayManager::GameMode() == GameMode::Tower)
        dataView->UpdateGameTimer(std::max(design->SaveTime(), 0));
}

// With a `SaveTime` of 2, the clock shows 2, then 1 and 0 after one and two seconds. The third
// second only clears `changed`, and the fourth calls `SaveTimeOver`. A floor that starts at 0 or
// below ends after the first second.
Engine::Routine GameplayController::TowerCountdown() {
    int save = towerEnemySpawner ? towerEnemySpawner->LevelConfig()->SaveTime() : 0;
    if (dataView) dataView->UpdateGameTimer(std::max(save, 0));
    // The time runs out one step after the clock has shown 0, and not while the hero is down.
    for (bool changed = false;;) {
        co_await Engine::Seconds(1);
        if (!changed && save <= 0) {
            if (towerEnemySpawner) towerEnemySpawner->SaveTimeOver();
            co_return;
        }
        // Stays false while the stopwatch is off, so no time is taken; time left above 0 then also
        // keeps the end from being reached.
        changed = isStopWatchActive && save > 0;
        if (changed) {
            --save;
            if (dataView) dataView->UpdateGameTimer(save);
        }
    }
}

void GameplayController::OnUpdate(float dt) {
    // Handles of destroyed objects are dropped here, before the loop. The loop still tests each
    // one, because a tick can destroy an object further down the list; one added during a tick is
    // appended and ticked in the same frame.
    std::erase_if(listUpdatableObjects, [](const auto& updatable) { return !updatable; });
    // By index, and reading the length again each time, since a tick may add or remove objects.
    for (std::size_t i = 0; i < listUpdatableObjects.size(); ++i)
        if (auto* updatable = listUpdatableObjects[i].Get()) Engine::Log::Guard([&] { updatable->OnUpdate(dt); });
}

// Registering twice keeps a single entry, so an object is not ticked twice a frame, and removing
// one that is not listed does nothing.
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
    // The parent is set first, since the local scale and the anchors below are relative to it.
    panel.SetParent(gameplayCanvas);
    panel.SetAsLastSibling();
    panel.GetTransform().SetLocalScale(Engine::Vec2(1));
    if (const auto rect = panel.GetComponent<Engine::UiRect>()) {
        // Anchors from corner to corner, with no margin, own size or offset, make the panel cover
        // the whole canvas.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetMargin({});
        rect->SetOwnSize({0, 0});
        rect->SetAnchoredPosition({0, 0});
    }
}

// `next` is the weapon whose type icon the button is to show; a hidden button is left alone.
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
    // Waits in real time, since the scale was just lowered: a `duration` of 1 lasts one real
    // second, in which about 0.3 seconds of game time pass.
    co_await Engine::RealSeconds(duration);
    SoundManager::Instance().SetPitch(1);
    // A pause that began in the slow motion resumes at full speed, rather than keeping 0.3 for good.
    if (isPaused)
        currentTimeScale = 1;
    else
        GameUtilities::SetTimeScale(1);
}

// Keeps the boss under its own type as well, then goes the common way with the name and picture
// the boss carries.
void GameplayController::AssignBossChapter(Enemies::BossComponentManager& boss) {
    chapterBoss = Engine::Ref<Enemies::BossComponentManager>(boss);
    AssignStageBoss(boss, boss.BossName(), boss.BossAvatar());
}

// The bar is not touched yet: name and picture are kept until the player reaches the boss point. A
// later call replaces the earlier boss.
void GameplayController::AssignStageBoss(Combat::CharacterComponenManager& boss, std::string bossName,
                                         Engine::Sprite bossAvatar) {
    stageBoss = Engine::Ref<Combat::CharacterComponenManager>(boss);
    stageBossName = std::move(bossName);
    stageBossAvatar = std::move(bossAvatar);
    // Once, however many bosses a stage names.
    auto& events = GameEvent::EventDispatcher::Instance();
    events.RemoveListener<Combat::Events::PlayerReachBossPointEvent>(this, &GameplayController::OnPlayerReachBossPoint);
    events.AddListener<Combat::Events::PlayerReachBossPointEvent>(this, &GameplayController::OnPlayerReachBossPoint);
}

void GameplayController::OnPlayerReachBossPoint(const Combat::Events::PlayerReachBossPointEvent&) {
    // The handle is empty if no boss was assigned or if it was destroyed before the player got
    // here.
    if (!stageBoss) {
        Engine::Log::Error("BossChapter null");
        return;
    }
    if (!bossHealthBar) return;
    bossHealthBar->SetBossInfo(stageBossName, stageBossAvatar);
    bossHealthBar->SetTarget(*stageBoss);
}

void GameplayController::OnDestroyed() {
    onGameOver.Clear();
    onPlayerRevival.Clear();
    onUnitDead.Clear();
    onPlayerHitClimbBlock.Clear();
    registerSegmentItem.Clear();
    onImpactSegmentItem.Clear();
    hero = nullptr;
    // Only story and tower stages set the traps' damage; a later stage of another mode must not bite with theirs.
    generalTrapDamage = {};
    // A stage left in the middle of slow motion would otherwise pass its 0.3 speed and 0.5 pitch
    // on to whatever comes next.
    GameUtilities::SetTimeScale(1);
    SoundManager::Instance().SetPitch(1);
    AdsManager::DestroyInterstitialAd();
}

GameplayModel& GameplayController::Model() const {
    return gameManager->Model();
}

}  // namespace XLQ::Gameplay
