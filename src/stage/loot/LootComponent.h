#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "stage/loot/LootItemData.h"

namespace XLQ::Gameplay {

/// What a unit or a breakable object drops when it is destroyed: one roll of the stage's table, or, when
/// `isManualLoot`, its own list, where each row spawns `generateNumber` pickups of its stack as authored.
class LootComponent final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsManualLoot() const { return isManualLoot; }
    const std::vector<LootItemData>& LootItems() const { return lootItems; }

    /// Asks the stage's loot controller for this object's drop at `lootPosition`.
    void GenerateLootItems(Engine::Vec2 lootPosition) const;

private:
    bool isManualLoot = false;
    std::vector<LootItemData> lootItems;
};

}  // namespace XLQ::Gameplay
