/*
 * Collects an active item through SegmentItem, then shows the burst that the concrete kind
 * supplies through ImpactFx; the kinds differ here only in the field that holds it.
 */
#include "stage/loot/PickupEffect.h"

#include "core/pooling/ObjectPooler.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace XLQ::Gameplay {

void PickupEffect::OnImpact() {
    // An impact on an inactive item neither collects nor bursts.
    if (!Owner().IsActive()) return;
    SegmentItem::OnImpact();
    Common::Pooling::ObjectPooler::Instance().Show(ImpactFx(), GetTransform().Position());
}

void GoldItem::Describe(Engine::Fields& fields) {
    SegmentItem::Describe(fields);
    fields("impactFxItem", impactFxItem);
}

void MissionTokenItem::Describe(Engine::Fields& fields) {
    SegmentItem::Describe(fields);
    fields("fxImpactItem", fxImpactItem);
}

}  // namespace XLQ::Gameplay
