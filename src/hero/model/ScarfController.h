#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "stage/IUpdatable.h"

namespace Engine {
class Ribbon;
}

namespace XLQ::Combat {
class HeroMovement;
}

namespace XLQ::Gameplay {

/// Keeps the hero's scarf blowing behind the hero: when the hero turns, the wind on the cloth turns too. The stage
/// ticks it; outside a stage the scarf keeps the wind it was authored with.
class ScarfController final : public Engine::Component, public IUpdatable {
public:
    /// `modelObject`, the costume it hangs from; `strength`, the wind in units per second squared; and `localPos`,
    /// `localAngle`, `localScale` for the cloth's first child.
    void Describe(Engine::Fields& fields) override;

    void OnUpdate(float deltaTime) override;
    void AssignUpdatableObject(bool isAssign) override;

private:
    void OnStarted() override;
    void OnEnabled() override { AssignUpdatableObject(true); }
    void OnDisabled() override { AssignUpdatableObject(false); }

    Engine::Ref<Engine::Ribbon> scarf;
    Engine::Ref<Engine::SceneObject> modelObject;
    Engine::Ref<Combat::HeroMovement> heroMovement;
    float strength = 5;
    Engine::Vec2 localPos{0, 0};
    float localAngle = 0;
    Engine::Vec2 localScale{1, 1};
};

}  // namespace XLQ::Gameplay
