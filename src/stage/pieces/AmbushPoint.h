#pragma once

#include "engine/time/Routine.h"
#include "stage/pieces/AmbushZone.h"

namespace XLQ::Gameplay {

/// An open ambush: no barriers. Its wave comes in only while a hit target stands in its area, `ambushRange` units
/// wide, and waits, with the time since the last spawn kept, whenever one leaves. After its last spawn the point
/// switches itself off, but still counts its enemies' deaths: the last one raises `onAmbushCleard`. A revival leaves
/// it as it is.
class AmbushPoint final : public AmbushZone {
public:
    void Describe(Engine::Fields& fields) override;

    /// Entering resumes a started wave or starts it; leaving pauses it.
    void SetIsPlayerInAmbush(bool value);
    bool IsPlayerInAmbush() const { return isPlayerInAmbush; }
    bool IsAmbushTriggerd() const { return isAmbushTriggerd; }
    float AmbushRange() const { return ambushRange; }

    void TriggerAmbush();
    void PauseAmbushRoutine();
    void ResumeAmbushRoutine();

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;
    void SpawnEnemy(const EnemyInWave& enemyInWave) override;
    void OnSomeEnemyDead(Combat::CharacterComponenManager& deadEnemy) override;
    void OnWaveSpawned() override;

    bool isPlayerInAmbush = false;
    bool isAmbushTriggerd = false;
    Engine::RoutineHandle ambushWaveRoutineHandle;
    float ambushRange = 10;
};

}  // namespace XLQ::Gameplay
