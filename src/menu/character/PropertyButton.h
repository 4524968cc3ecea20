#pragma once

#include <vector>

#include "data/stats/BaseStatProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace XLQ::Entry::Character {

class BaseStatUpgrade;

/// One of the six property rows of the hero page: its level, the pips of the last five levels below the cap, and
/// the value it gives now. A press chooses it on the page.
class PropertyButton final : public Engine::Component {
public:
    static constexpr float LEVEL_FILL = 0.2f;
    static constexpr std::string_view LEVEL_FORMAT = "Level {0}";

    void Describe(Engine::Fields& fields) override;

    BaseStatProperty Property() const { return property; }
    void SetController(BaseStatUpgrade& page);

    /// Lights one pip for each level within the last five below the cap: the fill amount, in fifths.
    void UpdateView(int level, int maxLevel, float value);
    /// The mark that shows while the cap may be raised.
    void EnableCycleEffect(bool isEnable);

    /// The fill of the pips, 0 to 1.
    float Fill() const { return fill; }
    int LitPips() const;

private:
    void OnCreated() override;
    void OnClick();

    BaseStatProperty property = BaseStatProperty::Attack;
    Engine::Ref<Engine::UiText> txtName, txtLevel, txtValue;
    std::vector<Engine::Ref<Engine::UiImage>> pips;
    Engine::Ref<Engine::SceneObject> cycleEffect;
    Engine::Ref<BaseStatUpgrade> controller;
    Engine::Color pipColor{1, 1, 1, 1};
    float fill = 0;
};

}  // namespace XLQ::Entry::Character
