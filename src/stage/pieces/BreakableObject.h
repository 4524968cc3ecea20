#pragma once

#include <optional>

#include "combat/IImpactableObject.h"
#include "core/sound/SfxNames.h"
#include "engine/scene/Component.h"

namespace Engine {
class BoxCollider;
}

namespace XLQ::Gameplay {

/// Something of the level that the hero's blows break: a vase, a crate, a hidden wall. Its collider is registered as
/// a hit target when it is switched on, and its health is full again each time. A blow takes its `value` off, with
/// no defence or critical roll. Put its collider on the `Breakable` layer, which the hero's blows reach.
///
/// It is no unit: it gives none through `Components`, and traps and listeners for its end leave it alone, so a
/// spike, a dart or a spring that touches it does nothing.
class BreakableObject : public Engine::Component, public Combat::IImpactableObject {
public:
    void Describe(Engine::Fields& fields) override;

    Combat::IComponentManager* Components() override { return nullptr; }
    void GetDamaged(const Combat::Damage& damage) override;
    void GetDamagedByTrap(const Combat::TrapDamage&) override {}
    void AddRunOutOfHealthListener(Engine::Handler<>) override {}
    void RemoveRunOutOfHealthListener(const Engine::Handler<>&) override {}
    void DefineItsCollider() override;

    float CurrentHealth() const { return currentHealth; }

protected:
    void OnEnabled() override;
    /// Plays the break sound; what else breaking does belongs to the kinds.
    virtual void OnBroke();

    Engine::Ref<Engine::BoxCollider> objectCollider;
    std::optional<SfxGameplay> sfxBroke;
    float originHealth = 1;
    float currentHealth = 1;
};

}  // namespace XLQ::Gameplay
