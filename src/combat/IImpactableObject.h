#pragma once

#include "engine/scene/Event.h"

namespace XLQ::Combat {

class IComponentManager;
struct Damage;
struct TrapDamage;

/// What a hit lands on: a unit's stat holder, or a breakable level object. Hit boxes, projectiles, traps and level
/// pieces find it for a touched collider through `DefinedImpactableObject` and never compute damage themselves.
class IImpactableObject {
public:
    virtual ~IImpactableObject() = default;

    /// The unit that takes the hit; null for a level object that is no unit.
    virtual IComponentManager* Components() = 0;
    virtual void GetDamaged(const Damage& damage) = 0;
    virtual void GetDamagedByTrap(const TrapDamage& trapDamage) = 0;
    virtual void AddRunOutOfHealthListener(Engine::Handler<> listener) = 0;
    virtual void RemoveRunOutOfHealthListener(const Engine::Handler<>& listener) = 0;
    /// Registers the colliders through which this object is hit.
    virtual void DefineItsCollider() = 0;
};

}  // namespace XLQ::Combat
