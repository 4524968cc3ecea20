/*
 * Runs an ambush wave that follows a hit target's presence. Trigger contacts go to
 * SetIsPlayerInAmbush, which starts, resumes or pauses the single routine held in
 * ambushWaveRoutineHandle. That routine, from AmbushZone, calls back into SpawnEnemy for each
 * entry and OnWaveSpawned at the end, while deaths arrive on their own through OnSomeEnemyDead.
 */
#include "stage/pieces/AmbushPoint.h"

#include "combat/unit/CharacterComponenManager.h"
#include "engine/content/Fields.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "stage/DefinedImpactableObject.h"

namespace XLQ::Gameplay {
namespace {

/// An air entry comes in this high above the point.
constexpr float AIR_HEIGHT = 4;

}  // namespace

void AmbushPoint::Describe(Engine::Fields& fields) {
    AmbushZone::Describe(fields);
    fields("ambushRange", ambushRange);
}

void AmbushPoint::OnTriggerEnter(Engine::Collider& other) {
    if (DefinedImpactableObject::IsContainObject(other)) SetIsPlayerInAmbush(true);
}

void AmbushPoint::OnTriggerExit(Engine::Collider& other) {
    if (DefinedImpactableObject::IsContainObject(other)) SetIsPlayerInAmbush(false);
}

void AmbushPoint::SetIsPlayerInAmbush(bool value) {
    isPlayerInAmbush = value;
    if (value) {
        // The flag is never cleared here, so a second entry resumes the same routine and does not
        // start the wave afresh.
        if (isAmbushTriggerd)
            ResumeAmbushRoutine();
        else
            TriggerAmbush();
    } else if (isAmbushTriggerd) {
        PauseAmbushRoutine();
    }
}

void AmbushPoint::TriggerAmbush() {
    isAmbushTriggerd = true;
    ambushWaveRoutineHandle = StartRoutine(DoAmbushSpawnEnemies());
}

void AmbushPoint::PauseAmbushRoutine() {
    ambushWaveRoutineHandle.Pause();
}

void AmbushPoint::ResumeAmbushRoutine() {
    ambushWaveRoutineHandle.Resume();
}

void AmbushPoint::SpawnEnemy(const EnemyInWave& enemyInWave) {
    Engine::Vec2 position = GetTransform().Position();
    // The lift of 4 units exceeds the 1 unit that SpawnFxItem accepts as ground, so an air entry
    // also gets the air effect.
    if (!enemyInWave.IsSpawnOnGround()) position.y += AIR_HEIGHT;
    // A range of 10 spreads the enemies from 5 units left of the point to 5 units right.
    position.x += Engine::Random::Range(-ambushRange / 2, ambushRange / 2);
    SpawnEnemyAt(enemyInWave, position);
}

void AmbushPoint::OnSomeEnemyDead(Combat::CharacterComponenManager& deadEnemy) {
    StopListening(deadEnemy);
    // totalEnemy holds the whole wave from the routine's start, so in a wave of three, two early
    // deaths before the last spawn do not raise the event.
    if (++totalDead == totalEnemy) onAmbushCleard.Raise();
}

void AmbushPoint::OnWaveSpawned() {
    // An empty wave has no death to raise the event, so it is raised here.
    if (totalEnemy == 0) onAmbushCleard.Raise();
    Owner().SetActive(false);
}

}  // namespace XLQ::Gameplay
