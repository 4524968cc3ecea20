#pragma once

#include <string>

#include "combat/unit/CharacterEffectController.h"

namespace XLQ::Combat {

/// A hero's effects: the unit's, and the fading copies that follow the hero while it dashes.
class HeroEffectController final : public CharacterEffectController {
public:
    /// The unit's fields, and `skeletonGhost`: the name of the object that leaves the copies while it is shown. It
    /// lies in the costume, which the hero puts on at spawn, so it is looked for below the hero when first needed.
    void Describe(Engine::Fields& fields) override;
    void EnableGhostShadow(bool isEnable) override;

private:
    std::string ghostName;
    Engine::Ref<Engine::SceneObject> skeletonGhost;
};

}  // namespace XLQ::Combat
