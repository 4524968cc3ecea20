#pragma once

#include "combat/IComponentManager.h"
#include "core/pooling/ObjectPoolItem.h"
#include "stage/IUpdatable.h"
#include "stage/pieces/SegmentItem.h"

namespace XLQ::Gameplay {

/// A mission soul: a wisp placed in the level that the hero collects by touching it. Touched from afar, it flies to
/// the hero's centre, faster the longer it flies, and is collected on arrival. Its component starts switched off in
/// its template: switched on, it joins the stage's per-frame list, and it leaves it when it is switched off.
class MissionPointItem final : public Segment::SegmentItem, public IUpdatable {
public:
    void Describe(Engine::Fields& fields) override;

    void OnUpdate(float deltaTime) override;
    void AssignUpdatableObject(bool isAssign) override;
    /// Collects it and shows its burst at `position`.
    void OnImpact(Engine::Vec2 position);
    using SegmentItem::OnImpact;

    Engine::Ref<Combat::IComponentManager> TargetComponent() const { return targetComponent; }

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// The unit's centre is near enough to collect it.
    bool IsInRange() const;
    void Approach(Engine::Collider& other);

    float rangeToImpact = 0.5f;  ///< Units.
    float speed = 10;            ///< Units per second, per second of flight.
    float speedFactor = 0;       ///< Seconds since it was touched.
    Engine::Ref<Combat::IComponentManager> targetComponent;
    Common::Pooling::ObjectPoolItem impactFxItem;
};

}  // namespace XLQ::Gameplay
