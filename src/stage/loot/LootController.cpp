/*
 * Carries a loot request from a static event to pickups in the world. At the start the controller
 * subscribes and copies the stage's tables; each request then either uses up one skip or is
 * handled, from the object's own list or by a roll of the table, with gear behind a roll that
 * gives no stack. Both ways end in the same spawn from the stage's templates.
 */
#include "stage/loot/LootController.h"

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneObject.h"
#include "stage/GameplayManager.h"
#include "stage/GameplayTemplates.h"
#include "stage/loot/GameLootConfig.h"
#include "stage/loot/LootItem.h"

namespace XLQ::Gameplay {

void LootController::GenerateLootItems(bool isManualLoot, Engine::Vec2 position,
                                       const std::vector<LootItemData>& lootItems) {
    if (!generateLoot.IsEmpty()) generateLoot.Raise(isManualLoot, position, lootItems);
}

void LootController::OnStarted() {
    const auto mode = GameplayManager::GameMode();
    // Without a handler the event stays empty, so requests in these modes end in
    // `GenerateLootItems`.
    if (mode == GameMode::TestScene || mode == GameMode::TryWeapon) return;
    generateLoot.Add(this, &LootController::OnGenerateLoot);

    // The subscription comes before this check, so authored lists still drop when there is no loot
    // config; only table drops need it.
    const auto* config = ConfigAssetRegistry::GameLootConfig();
    if (!config) return;
    const auto& stage = *ConfigAssetRegistry::GameplayConfig();
    if (mode == GameMode::Tower)
        lootData = GameLootConfig::GetTowerLootConfig(stage.TowerLevel());
    else if (mode == GameMode::Story)
        lootData = config->GetStoryLootData(stage.ChapterId(), stage.MissionId());
    gearLootData = config->GearLootConfig();
}

void LootController::OnDestroyed() {
    // The event is static and outlives the controller, so a handler left in it would point at a
    // destroyed object.
    generateLoot.Clear();
}

void LootController::OnGenerateLoot(bool isManualLoot, Engine::Vec2 position,
                                    const std::vector<LootItemData>& lootItems) {
    // Manual requests use up skips as well. The count starts at 0, so the first request is
    // handled; if that draws 2, the next two are ignored and the fourth is handled.
    if (delay_drop_unit > 0) {
        --delay_drop_unit;
        return;
    }
    delay_drop_unit = Engine::Random::Range(DELAY_DROP.first, DELAY_DROP.second);
    if (!isManualLoot) {
        DropFromTable(position);
        return;
    }
    for (const auto& row : lootItems) {
        if (!row.AssetStruct()) continue;
        const int count = row.GenerateNumber();
        // Side by side, half a unit apart, centred on the position.
        for (int i = 0; i < count; ++i)
            SpawnLootItem(*row.AssetStruct(), position - Engine::Vec2((0.5f * count - i) * 0.5f, 0));
    }
}

void LootController::DropFromTable(Engine::Vec2 position) {
    // A mode without a table has nothing to roll, and so drops nothing; its gear table is only what stands
    // behind a roll of the stage's table.
    if (!lootData) return;
    const LootItemData row = lootData->GetLootItemData();
    if (const auto& asset = row.AssetStruct()) {
        // The row's stack only says what drops; the amount comes from the row's base value.
        SpawnLootItem(asset->WithValue(row.BaseValue()), position);
        return;
    }
    // Reached only when the roll gave a row without a stack, so gear never drops on top of a table
    // item.
    if (!gearLootData) return;
    const auto gear = gearLootData->GetGearItemFromData();
    if (gear.Value() == 1) SpawnLootItem(gear, position);
}

void LootController::SpawnLootItem(const Data::AssetStruct& asset, Engine::Vec2 position) {
    const auto* templates = ConfigAssetRegistry::GameplayTemplates();
    const auto object = templates ? templates->GetLootItemInstance() : nullptr;
    const auto item = object ? object->GetComponent<LootItem>() : nullptr;
    if (!item) {
        Engine::Log::Error("The stage's templates hold no loot item to drop");
        return;
    }
    item->Init(asset, position, 1);
}

}  // namespace XLQ::Gameplay
