#pragma once

#include <vector>

#include "data/items/GearItemData.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace XLQ::UI {
class AssetSlotView;
}

/// What the grids and cards of the gear screens share.
namespace XLQ::Entry::Gear {

/// A slot from the pool that outlasts scenes, showing `gear` under `layout`, without tick or highlight and with no
/// click yet: the pool lends its slots to every screen, and another screen's marks do not belong here.
UI::AssetSlotView& BorrowGearSlot(const Data::GearItem& gear, Engine::SceneObject& layout);
/// Gives every slot back to the pool and empties the list.
void GiveBack(std::vector<Engine::Ref<UI::AssetSlotView>>& slots);
/// The piece's tier and name, both in the tier's colour.
void ShowTierAndName(const Data::GearItemData& gear, Engine::UiText& rank, Engine::UiText& name);

}  // namespace XLQ::Entry::Gear
