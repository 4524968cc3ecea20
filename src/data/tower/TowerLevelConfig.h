#pragma once

#include <vector>

namespace Engine {
class Fields;
}

namespace XLQ::Combat::Tower {

/// One enemy of a tower wave.
class EnemyInWave {
public:
    void Describe(Engine::Fields& fields);

    int EnemyId() const { return enemyId; }
    int Level() const { return level; }
    /// Seconds after the previous spawn, or after the start of the wave.
    float DelaySpawn() const { return delaySpawn; }
    void SetEnemyData(int id, int spawnLevel, float delay);

private:
    int enemyId = 0;
    int level = 1;
    float delaySpawn = 0;
};

class TowerWave {
public:
    void Describe(Engine::Fields& fields);

    /// In the order they spawn.
    std::vector<EnemyInWave>& Enemies() { return enemies; }
    const std::vector<EnemyInWave>& Enemies() const { return enemies; }

private:
    std::vector<EnemyInWave> enemies;
};

/// The design of one tower floor.
class TowerLevelConfig {
public:
    void Describe(Engine::Fields& fields);

    /// Seconds until stones start to fall.
    int SaveTime() const { return saveTime; }
    void SetSaveTime(int seconds) { saveTime = seconds; }
    std::vector<TowerWave>& Waves() { return waves; }
    const std::vector<TowerWave>& Waves() const { return waves; }
    void ClearData() { waves.clear(); }

private:
    int saveTime = 60;
    std::vector<TowerWave> waves;
};

}  // namespace XLQ::Combat::Tower
