#pragma once

#include "combat/hits/Projectile.h"

namespace Engine {
class BoxCollider;
}

namespace XLQ::Combat {

/// A hero's dart: it flies through every target it strikes and stops at the first thing that is none, where it
/// sticks for a second before it goes back to the pool.
class Hero1Dart final : public Projectile {
public:
    /// The projectile's fields, and `box2d`, the dart's collider.
    void Describe(Engine::Fields& fields) override;
    void Launch(Engine::Vec2 start, Engine::Vec2 direction, float speed, float timeLife) override;
    void OnHitBlock();

protected:
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Ref<Engine::BoxCollider> box2d;
};

}  // namespace XLQ::Combat
