/*
 * Hands an object's authored loot settings to the static request of `LootController`, which
 * decides whether and what to drop.
 */
#include "stage/loot/LootComponent.h"

#include "engine/content/Fields.h"
#include "stage/loot/LootController.h"

namespace XLQ::Gameplay {

void LootComponent::Describe(Engine::Fields& fields) {
    fields("isManualLoot", isManualLoot)("lootItems", lootItems);
}

void LootComponent::GenerateLootItems(Engine::Vec2 lootPosition) const {
    LootController::GenerateLootItems(isManualLoot, lootPosition, lootItems);
}

}  // namespace XLQ::Gameplay
