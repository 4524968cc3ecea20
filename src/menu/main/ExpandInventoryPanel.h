#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace XLQ::UI {
class AssetSlotView;
}

namespace Engine {
class Button;
class UiText;
}  // namespace Engine

namespace XLQ::Entry {

/// The question that offers more room in the gear bag: how much there is, how much there would be, and the price.
/// The main menu fills and shows it (`MainMenuController::OpenExpandInventoryPanel`).
class ExpandInventoryPanel final : public Engine::Component {
public:
    /// The last level the bag can reach.
    static constexpr int MAX_LEVEL = 10;

    void Describe(Engine::Fields& fields) override;

    /// Fills the question for the bag as it is now; `onExpandSuccess` runs after a paid expansion.
    void Show(std::function<void()> onExpandSuccess);
    /// Pays and grows the bag, or says what is missing.
    static void Expand(const std::function<void()>& onExpandSuccess);

private:
    Engine::Ref<Engine::UiText> txtTittle, txtCurrentWeight, txtNextWeight;
    Engine::Ref<UI::AssetSlotView> expandPriceView;
    Engine::Ref<Engine::Button> btnExpand;
};

}  // namespace XLQ::Entry
