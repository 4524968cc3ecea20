/*
 * Carries out the break of an item: the base class plays its sound, the owner is switched off, and
 * a pooled burst and the loot both appear at the position where it stood.
 */
#include "stage/pieces/BreakableItem.h"

#include "core/pooling/ObjectPooler.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "stage/loot/LootComponent.h"

namespace XLQ::Gameplay {

void BreakableItem::Describe(Engine::Fields& fields) {
    BreakableObject::Describe(fields);
    fields("fxBrokeItem", fxBrokeItem);
}

void BreakableItem::OnBroke() {
    BreakableObject::OnBroke();
    Owner().SetActive(false);
    const Engine::Vec2 at = GetTransform().Position();
    if (const auto fx = Common::Pooling::ObjectPooler::Instance().GetPooledObject(fxBrokeItem)) {
        // The burst is moved before it is switched on, so it does not start at the place of its
        // last use.
        fx->GetTransform().SetPosition(at);
        fx->SetActive(true);
    }
    GenerateLootItem(at);
}

void BreakableItem::GenerateLootItem(Engine::Vec2 atPosition) {
    const auto loot = GetComponent<LootComponent>();
    // An item without a LootComponent still breaks, but leaves an error in the log in place of
    // loot.
    if (!loot) {
        Engine::Log::Error("<LootComponent> not found on {}", Owner().Name());
        return;
    }
    loot->GenerateLootItems(atPosition);
}

}  // namespace XLQ::Gameplay
