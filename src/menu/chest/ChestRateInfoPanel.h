#pragma once

#include <string>

#include "data/items/GearChestConfig.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace XLQ::Entry::Chest {

/// The pop-up over the chest screen that lists each chest's chance of every tier, as the chest config has them.
class ChestRateInfoPanel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// One line "- Tier: rate%" for each row, in the config's order, each ended by a line break.
    static std::string RateLines(const Data::GearChestConfig::TierRates& rates);

    void SetActive(bool isActive);

private:
    void OnStarted() override;

    Engine::Ref<Engine::UiText> bronzeRates;
    Engine::Ref<Engine::UiText> goldenRates;
};

}  // namespace XLQ::Entry::Chest
