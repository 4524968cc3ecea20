#pragma once

#include "core/pooling/ObjectPoolItem.h"
#include "engine/scene/Math.h"
#include "stage/pieces/SegmentItem.h"

namespace XLQ::Gameplay {

/// A collectible that counts toward the stage as its authored kind and bursts into its effect when it is taken:
/// the shared step of gold coins and mission tokens.
class PickupEffect : public Segment::SegmentItem {
public:
    void OnImpact() override;

protected:
    /// The pooled burst, shown where the item was.
    virtual const Common::Pooling::ObjectPoolItem& ImpactFx() const = 0;
};

/// A coin placed in a level. It gives no loot of its own: the stage counts it by its kind, or ignores it.
class GoldItem final : public PickupEffect {
public:
    void Describe(Engine::Fields& fields) override;

private:
    const Common::Pooling::ObjectPoolItem& ImpactFx() const override { return impactFxItem; }

    Common::Pooling::ObjectPoolItem impactFxItem;
};

/// A mission token, hidden along a harder line; the stage counts it toward the token target.
class MissionTokenItem final : public PickupEffect {
public:
    void Describe(Engine::Fields& fields) override;

private:
    const Common::Pooling::ObjectPoolItem& ImpactFx() const override { return fxImpactItem; }

    Common::Pooling::ObjectPoolItem fxImpactItem;
};

}  // namespace XLQ::Gameplay
