#pragma once

#include <vector>

#include "core/config/GameMode.h"
#include "core/pooling/ObjectPoolItem.h"
#include "data/tower/SpawnPositionId.h"

namespace XLQ::Gameplay {

/// The templates that many units and level pieces of a stage take copies of, from the scene pool, and the enemy
/// templates by enemy id. Read once a run from `config/GameplayTemplates`. A copy is handed out inactive or as its
/// template makes it: the caller places it and switches it on, and switching it off gives it back.
class GameplayTemplates {
public:
    void Describe(Engine::Fields& fields);

    /// Makes the first copies of what the mode will need before the stage begins. Story levels place their own
    /// enemies, so they get no spawn effects.
    void PreloadGameplayObject(GameMode mode) const;

    /// The template of an enemy id. An id the catalogue does not hold is a programming error: it throws.
    const Engine::Template& GetEnemyTemplate(int id) const { return enemies.at(id); }

    /// Each is empty when its item names no template.
    Engine::Ref<Engine::SceneObject> GetStatusBarInstance() const;
    Engine::Ref<Engine::SceneObject> GetTextLogInstance() const;
    Engine::Ref<Engine::SceneObject> GetLootItemInstance() const;
    Engine::Ref<Engine::SceneObject> GetSpawnFxInstance(Combat::Tower::SpawnPositionId id) const;
    Engine::Ref<Engine::SceneObject> GetSpawnFxInstance(bool isSpawnOnGround) const;

private:
    using ObjectPoolItem = Common::Pooling::ObjectPoolItem;

    ObjectPoolItem statusBarPoolItem;  ///< The health bar over an enemy.
    ObjectPoolItem textLogPoolItem;    ///< A floating number: damage, healing, loot.
    ObjectPoolItem bloodPoolItem;      ///< Only made up front; nothing here hands it out.
    ObjectPoolItem groundSpawnEffectPoolItem;
    ObjectPoolItem airSpawnEffectPoolItem;
    ObjectPoolItem lootObjectItem;
    std::vector<Engine::Template> enemies;  ///< By enemy id.
};

}  // namespace XLQ::Gameplay
