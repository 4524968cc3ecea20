/*
 * Borrows one slot item per reward and remembers it, so that GiveBack can return the same objects
 * to the pooler. Show adds to the slots already held.
 */
#include "stage/results/ResultSlots.h"

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/DontDestroyObjectItem.h"
#include "core/pooling/ObjectPooler.h"
#include "core/widgets/AssetSlotView.h"
#include "engine/scene/SceneObject.h"

namespace XLQ::Gameplay {

void ResultSlots::Show(const std::vector<Data::AssetStruct>& rewards, Engine::SceneObject& anchor) {
    const auto* source = ConfigAssetRegistry::DontDestroyObjectItem();
    if (!source) return;
    for (const auto& reward : rewards) {
        const auto copy = source->GetAssetSlotItem();
        // A reward without a slot item is passed over, so Count can be lower than the number of
        // rewards.
        if (!copy) continue;
        auto slot = copy->GetComponent<UI::AssetSlotView>();
        slot->Init(anchor, false);
        slot->ShowAssetIcon(reward, false);
        slots.push_back(slot);
    }
}

void ResultSlots::GiveBack() {
    for (const auto& slot : slots)
        if (slot) Common::Pooling::ObjectPooler::Instance().PushDontDestroyObjectItem(slot->Owner());
    // Emptying the list makes a second call do nothing, so no slot is returned twice.
    slots.clear();
}

}  // namespace XLQ::Gameplay
