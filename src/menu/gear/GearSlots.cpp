/*
 * Lends pooled item slots to the gear screens, takes them back, and writes a piece's tier and
 * name. A screen collects what BorrowGearSlot returns and later hands the list to GiveBack, so
 * each borrowed slot must end up in such a list to reach the pool again.
 */
#include "menu/gear/GearSlots.h"

#include <stdexcept>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/DontDestroyObjectItem.h"
#include "core/pooling/ObjectPooler.h"
#include "core/widgets/AssetSlotView.h"
#include "data/items/GearItemDatabase.h"
#include "data/items/ItemDatabase.h"
#include "engine/ui/UiText.h"
#include "menu/gear/GearWords.h"

namespace XLQ::Entry::Gear {

UI::AssetSlotView& BorrowGearSlot(const Data::GearItem& gear, Engine::SceneObject& layout) {
    const auto slot = ConfigAssetRegistry::DontDestroyObjectItem()->GetAssetSlotItem();
    const auto view = slot->GetComponent<UI::AssetSlotView>();
    if (!view) throw std::logic_error("The pooled item slot lacks its AssetSlotView");
    // A pooled slot can still carry its last user's callback and highlight, so both are reset
    // before the new piece is shown.
    view->OnClickCallBack = nullptr;
    view->EnableHighlight(false);
    view->ShowGearItemByTemplate(ConfigAssetRegistry::ItemDatabase()->GetGearTemplateById(gear->gearItemId), gear);
    view->Init(layout, false);
    view->EnableTick(false);
    return *view;
}

void GiveBack(std::vector<Engine::Ref<UI::AssetSlotView>>& slots) {
    for (const auto& slot : slots) {
        // A reference that no longer points to a slot is skipped, as there is no object to push.
        if (!slot) continue;
        // The next screen to borrow it must not reach back into this one.
        slot->OnClickCallBack = nullptr;
        Common::Pooling::ObjectPooler::Instance().PushDontDestroyObjectItem(slot->Owner());
    }
    // Emptying the list keeps a second call from pushing the same slots into the pool twice.
    slots.clear();
}

void ShowTierAndName(const Data::GearItemData& gear, Engine::UiText& rank, Engine::UiText& name) {
    const auto& items = *ConfigAssetRegistry::ItemDatabase();
    const auto tier = Data::GearItemDatabase::GetGearTierById(gear.gearItemId);
    // One colour, looked up once from the tier, serves both texts.
    const auto color = items.GetColorGearByTier(tier);
    rank.SetText(Colored(TierName(tier), color));
    name.SetText(Colored(items.GetGearTemplateById(gear.gearItemId).ItemName(), color));
}

}  // namespace XLQ::Entry::Gear
