/*
 * Runs an arena fight through callbacks: the first contact with a hit target shuts the barriers
 * and starts the spawning routine, and spawns and deaths come back through the overrides.
 * `totalDead` and `listAliveEnemy` carry the state of the fight between them. The revival listener
 * lives from the trigger to the clearing or the reset. `isAmbushTriggerd` stays set after a
 * clearing, so only a reset arms the zone again.
 */
#include "stage/pieces/ClampAmbushArea.h"

#include <algorithm>

#include "combat/unit/CharacterComponenManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/content/Fields.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "stage/DefinedImpactableObject.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"

namespace XLQ::Gameplay {
namespace {

/// An air entry comes in this high above the arena's ground, give or take.
constexpr float AIR_LOW = 3.5f, AIR_HIGH = 4.0f;
/// Enemies keep this far inside the barriers.
constexpr float INSIDE_BARRIERS = 1;

}  // namespace

void ClampAmbushArea::Describe(Engine::Fields& fields) {
    AmbushZone::Describe(fields);
    fields("leftWall", leftWall)("rightWall", rightWall)("leftWallVisual", leftWallVisual)(
        "rightWallVisual", rightWallVisual)("areaSize", areaSize);
}

void ClampAmbushArea::OnCreated() {
    for (const auto& wall : {leftWall, rightWall})
        if (wall) wall->Owner().SetActive(false);
    for (const auto& visual : {leftWallVisual, rightWallVisual})
        if (visual) visual->Owner().SetActive(false);
}

// The flag goes up before the wave starts, so a second body or a later contact can neither start
// another wave nor add the revival listener twice.
void ClampAmbushArea::OnTriggerEnter(Engine::Collider& other) {
    if (isAmbushTriggerd || !DefinedImpactableObject::IsContainObject(other)) return;
    GameplayController::onPlayerRevival.Add(this, &ClampAmbushArea::ResetAmbush);
    isAmbushTriggerd = true;
    TriggerAmbush();
}

void ClampAmbushArea::TriggerAmbush() {
    SetUpBlock();
    SetUpVisual();
    ambushWaveRoutine = StartRoutine(DoAmbushSpawnEnemies());
}

// Places the barriers in world space, half the width to each side: at the default `areaSize` of 15
// they stand 7.5 units left and right of the zone's centre.
void ClampAmbushArea::SetUpBlock() {
    const Engine::Vec2 centre = GetTransform().Position();
    const auto place = [](Engine::Ref<Engine::Transform> wall, Engine::Vec2 at) {
        if (!wall) return;
        // Out from under the arena, so that its colliders stand on their own and outlive its switch-off.
        wall->Owner().SetParent(nullptr, Engine::SceneObject::Keep::World);
        wall->Owner().SetActive(true);
        wall->SetPosition(at);
    };
    place(leftWall, centre - Engine::Vec2(areaSize / 2, 0));
    place(rightWall, centre + Engine::Vec2(areaSize / 2, 0));
}

void ClampAmbushArea::SetUpVisual() {
    PlayWall(leftWallVisual, -areaSize / 2);
    PlayWall(rightWallVisual, areaSize / 2);
}

void ClampAmbushArea::PlayWall(Engine::Ref<Engine::Skeleton> wall, float x) {
    if (!wall) return;
    // Local placement, unlike the barriers: the walls keep their parent and take their offset from
    // it.
    wall->GetTransform().SetLocalPosition({x, 0});
    wall->Owner().SetActive(true);
    auto& intro = wall->Play(INTRO, false);
    intro.onComplete.Add(this, [wall] {
        // The reference is tested again because the clip ends later, when the skeleton may be
        // gone.
        if (wall) wall->Play(IDLE, true);
    });
}

void ClampAmbushArea::SpawnEnemy(const EnemyInWave& enemyInWave) {
    Engine::Vec2 position = GetTransform().Position();
    if (!enemyInWave.IsSpawnOnGround()) position.y += Engine::Random::Range(AIR_LOW, AIR_HIGH);
    // With the default width of 15, `reach` is 6.5, so enemies appear up to 6.5 units from the
    // centre and at least 1 inside each barrier.
    const float reach = areaSize / 2 - INSIDE_BARRIERS;
    position.x += Engine::Random::Range(-reach, reach);
    listAliveEnemy.emplace_back(SpawnEnemyAt(enemyInWave, position));
}

// Counts the death and clears the arena when the count meets the total. The clearing comes before
// the erase, so listeners of `onAmbushCleard` still find the last dead enemy in `ListAliveEnemy`.
void ClampAmbushArea::OnSomeEnemyDead(Combat::CharacterComponenManager& deadEnemy) {
    StopListening(deadEnemy);
    if (++totalDead == totalEnemy) ClearAmbush();
    const Engine::Ref<Combat::CharacterComponenManager> dead(deadEnemy);
    std::erase(listAliveEnemy, dead);
}

void ClampAmbushArea::OnWaveSpawned() {
    // No death would ever clear an empty wave.
    if (totalEnemy == 0) ClearAmbush();
}

void ClampAmbushArea::ClearAmbush() {
    // From here a revival must not reopen the arena or take its kills back.
    GameplayController::onPlayerRevival.Remove(this, &ClampAmbushArea::ResetAmbush);
    for (const auto& wall : {leftWall, rightWall})
        if (wall) wall->Owner().SetActive(false);
    onAmbushCleard.Raise();
    CloseWall(leftWallVisual);
    CloseWall(rightWallVisual);
    CallLater(DISABLE_AMBUSH, DISABLE_DELAY, [this] { DisableAmbush(); });
}

void ClampAmbushArea::CloseWall(Engine::Ref<Engine::Skeleton> wall) {
    if (!wall) return;
    auto& close = wall->Play(CLOSE, false);
    close.onComplete.Add(this, [wall] {
        if (wall) wall->Owner().SetActive(false);
    });
}

// Undoes a running fight. If 3 of 5 enemies have died, 3 kills are taken back, the count returns
// to 0 and the living are withdrawn. `CloseAmbush` goes first, so the routine has stopped before
// the list is emptied.
void ClampAmbushArea::ResetAmbush(int /*checkPointIndex*/) {
    CloseAmbush();
    isAmbushTriggerd = false;
    if (totalDead > 0) {
        if (const auto stage = GameplayManager::Instance()) stage->GameController().RevertKills(totalDead);
        totalDead = 0;
    }
    // Out of play as if they had never come: nothing targets them any more, they leave no kill or loot behind, and
    // their pooled copies come back at full health.
    const auto alive = std::exchange(listAliveEnemy, {});
    for (const auto& enemy : alive) {
        if (!enemy) continue;
        // Unhooked before the withdrawal, so that it cannot be counted as a death.
        StopListening(*enemy);
        enemy->Withdraw();
    }
}

// The abrupt counterpart of `ClearAmbush`: no closing clips, no `onAmbushCleard` and no delayed
// switch-off, so the zone can be entered again.
void ClampAmbushArea::CloseAmbush() {
    GameplayController::onPlayerRevival.Remove(this, &ClampAmbushArea::ResetAmbush);
    for (const auto& wall : {leftWall, rightWall})
        if (wall) wall->Owner().SetActive(false);
    for (const auto& visual : {leftWallVisual, rightWallVisual})
        if (visual) visual->Owner().SetActive(false);
    ambushWaveRoutine.Stop();
    ambushWaveRoutine = {};
}

void ClampAmbushArea::DisableAmbush() {
    Owner().SetActive(false);
}

}  // namespace XLQ::Gameplay
