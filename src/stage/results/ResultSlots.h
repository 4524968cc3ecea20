#pragma once

#include <vector>

#include "data/resources/AssetStruct.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Gameplay {

/// Reward slots that a result panel borrows from the pool that outlasts scenes, and hands back before it leaves.
class ResultSlots {
public:
    /// One slot under `anchor` for each reward, showing it without a tick.
    void Show(const std::vector<Data::AssetStruct>& rewards, Engine::SceneObject& anchor);
    void GiveBack();
    int Count() const { return static_cast<int>(slots.size()); }

private:
    std::vector<Engine::Ref<UI::AssetSlotView>> slots;
};

}  // namespace XLQ::Gameplay
