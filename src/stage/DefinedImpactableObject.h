#pragma once

#include "engine/scene/Ref.h"

namespace Engine {
class Collider;
}

namespace XLQ::Combat {
class IImpactableObject;
}

namespace XLQ::Gameplay {

/// The registry from a collider to what takes the damage of whatever touches it: a unit's stat holder or a breakable
/// level object. Hit boxes, projectiles, traps and level pieces ask it what they touched. It lasts for the run.
///
/// An entry lives as long as both its collider and its target: a destroyed collider never answers for a new one, and
/// a pooled copy that is only switched off keeps its entry.
class DefinedImpactableObject {
public:
    DefinedImpactableObject() = delete;

    /// Registers the pair unless the collider already belongs to a living target: the first registration wins.
    static void DefineImpactableCollider(Engine::Collider& collider, Combat::IImpactableObject& target);
    /// The registered target, or empty when the collider was never registered or its target is gone.
    static Engine::Ref<Combat::IImpactableObject> GetImpactableObject(const Engine::Collider& collider);
    static bool IsContainObject(const Engine::Collider& collider);
};

}  // namespace XLQ::Gameplay
