#pragma once

#include <optional>

#include "core/pooling/ObjectPoolItem.h"
#include "data/resources/AssetStruct.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Math.h"
#include "stage/pieces/SegmentItem.h"

namespace Engine {
class BoxCollider;
class SpriteView;
}  // namespace Engine

namespace XLQ::Gameplay {

/// A stack of loot on the ground: gold, gems, a material or a piece of gear, shown by its icon in a glow. A drop is
/// a pooled copy that `Init` throws out of where its unit fell; it hops up and settles on the ground below, and the
/// hero can take it 0.2 s later. One placed in a level gives its authored stack. Taking it adds the stack to the
/// stage's loot, floats its amount, and shows a burst: a golden one for gold.
class LootItem final : public Segment::SegmentItem {
public:
    /// The name under which the pickup box is switched back on.
    static constexpr std::string_view ENABLE_BODER = "EnableBoder";
    /// Seconds after a drop before it can be taken.
    static constexpr float BODER_DELAY = 0.2f;
    /// Units below where it was dropped at which a drop that found no ground is given up.
    static constexpr float LOWEST_FALL = 30;

    void Describe(Engine::Fields& fields) override;

    /// Makes this copy a drop of `asset` at `position` and switches it on.
    void Init(const Data::AssetStruct& asset, Engine::Vec2 position, int value);
    std::optional<Data::AssetStruct> GetLootItem() const override;
    void EnableBoder();

    void OnImpact() override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    /// Shows the stack's icon, in the glow of its rarity.
    void ShowAsset();
    /// The hop out of the fall and the float above the ground after it.
    Engine::Routine Hop();

    Common::Pooling::ObjectPoolItem impactFxItem;
    Common::Pooling::ObjectPoolItem impactFxGold;
    Engine::Ref<Engine::BoxCollider> boder;  ///< What the hero touches.
    Engine::Ref<Engine::SpriteView> lootItemVisual;
    Engine::Ref<Engine::SpriteView> glow;  ///< Behind the icon; tinted for gear by its tier.
    std::optional<Data::AssetStruct> assetStruct;
    Engine::Color glowColor{1, 1, 1, 1};  ///< As authored, for what is not gear.
    Engine::Vec2 visualRest{0};           ///< The icon's place when it is not bobbing.

    // The hop, in units and seconds.
    float popSpeed = 6;        ///< Upward speed when dropped.
    float spreadSpeed = 1.2f;  ///< The largest sideways speed, either way.
    float gravity = 22;
    float hoverHeight = 0.45f;  ///< Above the ground, where it floats once landed.
    float bobHeight = 0.08f;
    float bobPeriod = 1.6f;
    Engine::LayerMask whatIsGround;
    bool isHopping = false;  ///< Only drops hop; placed items float where they stand.
};

}  // namespace XLQ::Gameplay
