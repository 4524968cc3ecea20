#pragma once

#include <string>

#include "data/stats/HeroAttributeSet.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiRect;
class UiText;
}  // namespace Engine

namespace XLQ::Combat {
class SkeletalUIEffectAnimEventTrigger;
}

namespace XLQ::Entry {

/// The hero as the menus show them: the costume's figure of a loadout, with its name and combat power where the
/// view has texts for them. Screens anchor the view under a rectangle of their own with `SetAnchored`.
class EntryModelController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Readies a view that a screen has just made. The figure's anchor is authored, so there is nothing left to do.
    void Init() {}
    /// Shows the figure of that loadout's hero in its costume.
    void ShowModelByHeroAttributeSet(const HeroAttributeSet& set);
    /// Makes the figure again from the costume catalogue. A costume without a figure shows none.
    void InstanceModel();
    /// Moves the view under `parent`, filling it.
    void SetAnchored(Engine::UiRect& parent);
    void ShowName(const std::string& name);
    void ShowCombatPoint(int cp);
    /// Bursts over the figure once, as a property's cap rises. A view without the effect shows nothing.
    void DoUpgradeEffect();
    void SetActive(bool isActive);

    /// The figure shown now; empty when there is none.
    Engine::Ref<Engine::SceneObject> SkinInstance() const { return skinInstance; }
    const HeroAttributeSet& HeroAttribute() const { return heroAttribute; }

private:
    void OnDisabled() override;

    Engine::Ref<Engine::UiText> txtModelName, txtModelLevel;
    Engine::Ref<Engine::UiRect> root;
    Engine::Ref<Engine::UiRect> modelAnchor;
    Engine::Ref<Combat::SkeletalUIEffectAnimEventTrigger> upgradeModelEffect;  ///< May be left out.
    HeroAttributeSet heroAttribute;
    Engine::Ref<Engine::SceneObject> skinInstance;
};

}  // namespace XLQ::Entry
