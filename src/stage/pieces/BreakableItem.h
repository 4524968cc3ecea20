#pragma once

#include "core/pooling/ObjectPoolItem.h"
#include "stage/ILootableObject.h"
#include "stage/pieces/BreakableObject.h"

namespace XLQ::Gameplay {

/// A vase or a crate that shatters when its health runs out: it vanishes for the rest of the stage, bursts with
/// `fxBrokeItem` where it stood and drops its `LootComponent`'s loot there.
class BreakableItem final : public BreakableObject, public ILootableObject {
public:
    void Describe(Engine::Fields& fields) override;

    void GenerateLootItem(Engine::Vec2 atPosition) override;

private:
    void OnBroke() override;

    Common::Pooling::ObjectPoolItem fxBrokeItem;  ///< No template shows nothing.
};

}  // namespace XLQ::Gameplay
