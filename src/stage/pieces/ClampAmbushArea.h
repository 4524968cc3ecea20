#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/time/Routine.h"
#include "stage/pieces/AmbushZone.h"

namespace Engine {
class Skeleton;
class Transform;
}  // namespace Engine

namespace XLQ::Gameplay {

/// An arena ambush. When a hit target walks in, two barriers close the ground `areaSize` units wide around the
/// zone, walls rise over them and the wave comes in one by one inside. The last death drops the barriers, raises
/// `onAmbushCleard`, lowers the walls and switches the zone off 2.17 s later, for the rest of the stage.
///
/// A hero who dies in a running arena and is revived finds it open again: its living enemies are taken out of play
/// (no kill, no loot), the kills it gave are taken back, and the next entry starts the wave from its first enemy.
/// An arena without enemies clears as soon as it has shut, rather than shutting the hero in for good.
class ClampAmbushArea final : public AmbushZone {
public:
    /// The name of the delayed call that switches a cleared arena off.
    static constexpr std::string_view DISABLE_AMBUSH = "DisableAmbush";
    /// Seconds from the clearing to the switch-off: the walls' closing and a breath after.
    static constexpr float DISABLE_DELAY = 2.17f;
    // The wall skeletons' clips.
    static constexpr std::string_view INTRO = "InTro", IDLE = "Idle", CLOSE = "Close";

    void Describe(Engine::Fields& fields) override;

    void TriggerAmbush();
    void SetUpBlock();
    void SetUpVisual();
    void ClearAmbush();
    /// On the hero's revival while the arena runs; the checkpoint does not matter.
    void ResetAmbush(int checkPointIndex);
    void CloseAmbush();
    void DisableAmbush();

    bool IsAmbushTriggerd() const { return isAmbushTriggerd; }
    float AreaSize() const { return areaSize; }
    const std::vector<Engine::Ref<Combat::CharacterComponenManager>>& ListAliveEnemy() const { return listAliveEnemy; }

private:
    void OnCreated() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void SpawnEnemy(const EnemyInWave& enemyInWave) override;
    void OnSomeEnemyDead(Combat::CharacterComponenManager& deadEnemy) override;
    void OnWaveSpawned() override;
    void PlayWall(Engine::Ref<Engine::Skeleton> wall, float x);
    void CloseWall(Engine::Ref<Engine::Skeleton> wall);

    bool isAmbushTriggerd = false;
    Engine::RoutineHandle ambushWaveRoutine;
    std::vector<Engine::Ref<Combat::CharacterComponenManager>> listAliveEnemy;
    Engine::Ref<Engine::Transform> leftWall, rightWall;
    Engine::Ref<Engine::Skeleton> leftWallVisual, rightWallVisual;
    float areaSize = 15;
};

}  // namespace XLQ::Gameplay
