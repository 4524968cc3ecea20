#pragma once

#include "combat/hits/SkillImpacter.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Math.h"
#include "stage/IUpdatable.h"

namespace Engine {
class Body;
class BoxCollider;
}  // namespace Engine

namespace XLQ::Combat {
class IComponentManager;
}

namespace XLQ::Enemies {

/// The ember mage's orb, pooled: it homes on its target's centre at `followSpeed`, harmless in flight, and bursts
/// once it comes within reach of it or its `timeLife` runs out. The blast hurts whatever it covers until it fades
/// 0.8 s later and the orb goes back to its pool.
class MageProjectile final : public Combat::SkillImpacter, public Gameplay::IUpdatable {
public:
    static constexpr float BLAST_TIME = 0.8f;  ///< Seconds the blast stays.

    void Describe(Engine::Fields& fields) override;

    /// From `position`, after `target`.
    void Launch(Engine::Ref<Combat::IComponentManager> target, Engine::Vec2 position);
    void Explose();

    void OnUpdate(float deltaTime) override;
    void AssignUpdatableObject(bool isAssign) override;

private:
    void OnEnabled() override;
    void OnDisabled() override { AssignUpdatableObject(false); }
    void FindParts();

    Engine::Ref<Engine::Body> rig2d;
    Engine::Ref<Engine::BoxCollider> box2d;  ///< The blast's reach: off in flight.
    float followSpeed = 5;                   ///< Units per second.
    float sqrRangeToExplose = 0.3f;          ///< Squared units from the target's centre.
    Engine::Ref<Combat::IComponentManager> target;
    Engine::Ref<Engine::SceneObject> bulletObject, exploseObject;
    Engine::AudioClip exploseAudio;
};

}  // namespace XLQ::Enemies
