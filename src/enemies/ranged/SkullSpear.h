#pragma once

#include "combat/hits/ISkillImpactor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "stage/IUpdatable.h"

namespace Engine {
class Body;
class BoxCollider;
}  // namespace Engine

namespace XLQ::Enemies {

/// A thrown spear, pooled: pushed once at its launch, it flies the arc that gravity gives its body, its point turned
/// along its flight. A foe it strikes takes its thrower's damage and the spear is gone; ground or a wall holds it
/// fast, harmless, for a second. Unthrown for `timeLife` seconds of flight, it is put away.
class SkullSpear final : public Engine::Component, public Combat::ISkillImpactor, public Gameplay::IUpdatable {
public:
    static constexpr float STICK_TIME = 1;  ///< Seconds a spear stays where it struck.

    void Describe(Engine::Fields& fields) override;

    void Init(Engine::Ref<Combat::ISkill> castBySkill) override;
    /// From `position`, with `force` applied for one physics step.
    void Launch(Engine::Vec2 position, Engine::Vec2 force);
    void ImpactOnTarget(Combat::IImpactableObject& target) override;
    void OnHitBlock();
    void DisableObject();

    void OnUpdate(float deltaTime) override;
    void AssignUpdatableObject(bool isAssign) override;

private:
    void FindParts();
    void OnEnabled() override { AssignUpdatableObject(true); }
    void OnDisabled() override { AssignUpdatableObject(false); }
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<Engine::Body> rig2d;
    Engine::Ref<Engine::BoxCollider> box2d;
    Engine::Ref<Combat::ISkill> source;
    float timeLife = 2;  ///< Seconds of flight.
    float elapsed = 0;
    Engine::Vec2 veloc{0};                       ///< The last velocity that was not zero.
    Engine::Ref<Engine::Transform> visualChild;  ///< Drawn pointing along +x.
};

}  // namespace XLQ::Enemies
