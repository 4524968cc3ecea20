/*
 * Keeps one enemy collection for all callers, initialised in the constructor of its holder, before
 * anyone can receive a pointer to it.
 */
#include "core/config/ConfigAssetRegistry.h"
#include "data/enemies/EnemyCollection.h"
#include "engine/scene/System.h"

namespace {

struct LoadedEnemies final : Engine::System {
    LoadedEnemies() { collection.Init(); }

    EnemyCollection collection;
};

}  // namespace

const EnemyCollection* ConfigAssetRegistry::EnemyCollection() {
    return &Engine::GetSystem<LoadedEnemies>().collection;
}
