/*
 * Binds the authored wave: a list of enemies, each with its id, spawn delay and ground flag.
 */
#include "stage/pieces/AmbushWave.h"

#include "engine/content/Fields.h"

namespace XLQ::Gameplay {

void EnemyInWave::Describe(Engine::Fields& fields) {
    fields("enemyId", enemyId)("delaySpawn", delaySpawn)("isSpawnOnGround", isSpawnOnGround);
}

void AmbushWave::Describe(Engine::Fields& fields) {
    fields("enemies", enemies);
}

}  // namespace XLQ::Gameplay
