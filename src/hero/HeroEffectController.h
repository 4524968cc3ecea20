#pragma once

#include "combat/unit/CharacterEffectController.h"

namespace XLQ::Combat {

/// A hero's effects: the unit's, and the fading copies that follow the hero while it dashes.
class HeroEffectController final : public CharacterEffectController {
public:
    /// The unit's fields, and `skeletonGhost`: the object that leaves the copies while it is shown.
    void Describe(Engine::Fields& fields) override;
    void EnableGhostShadow(bool isEnable) override;

private:
    Engine::Ref<Engine::SceneObject> skeletonGhost;
};

}  // namespace XLQ::Combat
