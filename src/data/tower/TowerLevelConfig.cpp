/*
 * Binds the fields of a tower floor, its waves and their enemies to content keys.
 */
#include "data/tower/TowerLevelConfig.h"

#include "engine/content/Fields.h"

namespace XLQ::Combat::Tower {

void EnemyInWave::Describe(Engine::Fields& fields) {
    // Only the id is required; level starts at 1 and delaySpawn at 0.
    fields.Required("enemyId", enemyId)("level", level)("delaySpawn", delaySpawn);
}

void EnemyInWave::SetEnemyData(int id, int spawnLevel, float delay) {
    enemyId = id;
    level = spawnLevel;
    delaySpawn = delay;
}

void TowerWave::Describe(Engine::Fields& fields) {
    fields.Required("enemies", enemies);
}

void TowerLevelConfig::Describe(Engine::Fields& fields) {
    // saveTime starts at 60 seconds, but waves must be given.
    fields("saveTime", saveTime).Required("waves", waves);
}

}  // namespace XLQ::Combat::Tower
