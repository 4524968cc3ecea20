#pragma once

#include "combat/stats/Damage.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "stage/IUpdatable.h"

namespace Engine {
class LineView;
}

namespace XLQ::Gameplay {

/// What the fixed and the moving laser share: a beam cast from `startPoint` along its x axis, up to 100 units or to
/// the first collider of `impactableLayer`, drawn by `lazerLine` with `beamEnd` on the point where it stops, its
/// pattern flowing outward at one repeat a second. While enabled a laser is in the stage's per-frame list.
///
/// A laser hurts often, so give it a small `trapDamage` of its own; with 0 every touch takes the stage's general
/// trap damage, a third of the hero's health.
class LaserBeam : public Engine::Component, public IUpdatable {
public:
    static constexpr float RANGE = 100;

    void Describe(Engine::Fields& fields) override;

    void AssignUpdatableObject(bool isAssign) override;
    Engine::Vec2 HitPoint() const { return hitPoint; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

    /// The line's drawing order.
    void InitLazer();
    /// Finds where the beam stops and draws it there; when `hurt`, a hit target that stops it is hurt.
    void CastBeam(bool hurt);
    void UpdateLazerVisual(float dt);

    Engine::LayerMask impactableLayer;
    Engine::Ref<Engine::LineView> lazerLine;
    Engine::Ref<Engine::Transform> startPoint;
    Engine::Vec2 hitPoint{0};
    Combat::TrapDamage trapDamage;
    Engine::Ref<Engine::Transform> beamEnd;
};

}  // namespace XLQ::Gameplay
