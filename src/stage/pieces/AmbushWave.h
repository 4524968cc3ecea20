#pragma once

#include <vector>

namespace Engine {
class Fields;
}

namespace XLQ::Gameplay {

/// One enemy of an ambush's wave. Not the tower's entry of the same name: an ambush names no level of its own, its
/// enemies come at the stage's.
class EnemyInWave {
public:
    void Describe(Engine::Fields& fields);

    int EnemyId() const { return enemyId; }
    float DelaySpawn() const { return delaySpawn; }
    bool IsSpawnOnGround() const { return isSpawnOnGround; }

    int enemyId = 0;              ///< The enemy's index among the stage's enemy templates.
    float delaySpawn = 0;         ///< Seconds after the spawn before, or after the start for the first entry.
    bool isSpawnOnGround = true;  ///< On the zone's ground, or in the air above it.
};

/// The enemies of an ambush, in the order they come in.
class AmbushWave {
public:
    void Describe(Engine::Fields& fields);

    const std::vector<EnemyInWave>& Enemies() const { return enemies; }

    std::vector<EnemyInWave> enemies;
};

}  // namespace XLQ::Gameplay
