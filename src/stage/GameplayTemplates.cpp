/*
 * Hands out pooled copies of a stage's shared objects and has the pool prepare them beforehand.
 * Describe binds the pool items to named fields, so it has to run before the items are of use.
 * PreloadGameplayObject then passes the items a mode needs to the shared ObjectPooler, and the Get
 * methods draw from that same pooler through Take. No record of the copies handed out is kept
 * here.
 */
#include "stage/GameplayTemplates.h"

#include "core/pooling/ObjectPooler.h"
#include "core/util/GameUtilities.h"
#include "engine/content/Fields.h"

namespace XLQ::Gameplay {
namespace {

using Common::Pooling::ObjectPooler;

Engine::Ref<Engine::SceneObject> Take(const Common::Pooling::ObjectPoolItem& item) {
    return ObjectPooler::Instance().GetPooledObject(item);
}

}  // namespace

void GameplayTemplates::Describe(Engine::Fields& fields) {
    fields("statusBarPoolItem", statusBarPoolItem)("textLogPoolItem", textLogPoolItem)("bloodPoolItem", bloodPoolItem)(
        "groundSpawnEffectPoolItem", groundSpawnEffectPoolItem)("airSpawnEffectPoolItem", airSpawnEffectPoolItem)(
        "lootObjectItem", lootObjectItem)("enemies", enemies);
}

void GameplayTemplates::PreloadGameplayObject(GameMode mode) const {
    auto& pool = ObjectPooler::Instance();
    for (const auto* item : {&statusBarPoolItem, &textLogPoolItem, &bloodPoolItem, &lootObjectItem})
        pool.PreloadObjectPoolItem(*item);
    // Story mode stops after the four items above; another mode goes on to the two spawn effects,
    // six in all.
    if (mode == GameMode::Story) return;
    for (const auto* item : {&groundSpawnEffectPoolItem, &airSpawnEffectPoolItem}) pool.PreloadObjectPoolItem(*item);
}

Engine::Ref<Engine::SceneObject> GameplayTemplates::GetStatusBarInstance() const {
    return Take(statusBarPoolItem);
}

Engine::Ref<Engine::SceneObject> GameplayTemplates::GetTextLogInstance() const {
    return Take(textLogPoolItem);
}

Engine::Ref<Engine::SceneObject> GameplayTemplates::GetLootItemInstance() const {
    return Take(lootObjectItem);
}

// Reduces the position to ground or air and leaves the choice of effect to the bool overload, so
// the two cannot disagree.
Engine::Ref<Engine::SceneObject> GameplayTemplates::GetSpawnFxInstance(Combat::Tower::SpawnPositionId id) const {
    return GetSpawnFxInstance(GameUtilities::IsGroundSpawnPosition(id));
}

Engine::Ref<Engine::SceneObject> GameplayTemplates::GetSpawnFxInstance(bool isSpawnOnGround) const {
    return Take(isSpawnOnGround ? groundSpawnEffectPoolItem : airSpawnEffectPoolItem);
}

}  // namespace XLQ::Gameplay
