#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "data/resources/AssetStruct.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Math.h"
#include "stage/loot/GearLootConfig.h"
#include "stage/loot/LootData.h"

namespace XLQ::Gameplay {

/// Turns the stage's loot requests into pickups on the ground; on the stage root, one per stage. It chooses the
/// stage's table when the stage starts: the story stage's, or the tower floor's. The playground and the weapon trial
/// drop nothing, and in other modes a table drop has nothing to roll.
///
/// After each request that it handles it skips the next 0, 1 or 2, drawn at random, so that not every death drops.
class LootController final : public Engine::Component {
public:
    using GenerateLoot =
        Engine::Event<bool /*isManualLoot*/, Engine::Vec2 /*position*/, const std::vector<LootItemData>& /*lootItems*/>;

    /// The range of the skip count: from the first up to but not including the second.
    static constexpr std::pair<int, int> DELAY_DROP{0, 3};

    /// The stage-wide loot request. The running stage's controller is its only handler; destroying it empties it.
    static inline GenerateLoot generateLoot;

    /// Raises `generateLoot`; without a handler nothing happens.
    static void GenerateLootItems(bool isManualLoot, Engine::Vec2 position, const std::vector<LootItemData>& lootItems);

    /// The table chosen at the start; none in modes without one.
    const std::optional<LootData>& StageLootData() const { return lootData; }
    int DelayDropUnit() const { return delay_drop_unit; }

private:
    void OnStarted() override;
    void OnDestroyed() override;

    void OnGenerateLoot(bool isManualLoot, Engine::Vec2 position, const std::vector<LootItemData>& lootItems);
    void DropFromTable(Engine::Vec2 position);
    /// Takes a pickup from the pool and throws it out of `position`.
    void SpawnLootItem(const Data::AssetStruct& asset, Engine::Vec2 position);

    std::optional<LootData> lootData;
    std::optional<GearLootConfig> gearLootData;
    int delay_drop_unit = 0;  ///< Requests still to skip.
};

}  // namespace XLQ::Gameplay
