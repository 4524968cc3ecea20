#pragma once

#include "engine/render/Sprite.h"
#include "stage/pieces/BreakableObject.h"

namespace Engine {
class ParticleEmitter;
class SpriteView;
}  // namespace Engine

namespace XLQ::Gameplay {

/// A wall that looks like any other but crumbles under blows, opening a way. `originHealth` counts blows, whatever
/// their strength: each one shakes dust from it, the one before the last cracks it (`brokenSprite2`), and the last
/// one takes it down for the rest of the stage.
class HiddenWall final : public BreakableObject {
public:
    void Describe(Engine::Fields& fields) override;

    void GetDamaged(const Combat::Damage& damage) override;

private:
    void OnBroke() override;

    Engine::Ref<Engine::SpriteView> brokenVisual;
    Engine::Sprite brokenSprite1;  ///< The whole wall, as it is drawn at first.
    Engine::Sprite brokenSprite2;  ///< The cracked wall, one blow from falling.
    Engine::Ref<Engine::ParticleEmitter> fxBroke;
};

}  // namespace XLQ::Gameplay
