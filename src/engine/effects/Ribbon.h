#pragma once

#include <vector>

#include "engine/effects/EffectValues.h"
#include "engine/effects/Strip.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// A strip of cloth, pinned to its object at one end, that trails behind it and flies in the wind.
/// Lengths are world units, and accelerations world units per second squared.
class Ribbon final : public Drawable {
public:
    void Describe(Fields& fields) override;

    /// The steady wind.
    Vec2 ExternalAcceleration() const { return externalAcceleration; }
    void SetExternalAcceleration(Vec2 value) { externalAcceleration = value; }
    /// The strength, along each axis, of the gusts that make it flutter.
    Vec2 RandomAcceleration() const { return randomAcceleration; }
    void SetRandomAcceleration(Vec2 value) { randomAcceleration = value; }

    /// Where the free end is.
    Vec2 Tip() const;

    void Draw(Painter& painter) override;

private:
    struct Knot {
        Vec2 position, velocity;
    };

    void OnDisabled() override;
    void OnLateFrame(float dt) override;

    /// Lays the cloth out at rest in the steady wind.
    void Settle(Vec2 pin);
    void Simulate(Vec2 pin, float dt);
    Vec2 Gust(float along) const;
    float Along(std::size_t knot) const { return static_cast<float>(knot) / static_cast<float>(segments); }

    Engine::Sprite sprite = Engine::Sprite::White();
    float length = 1.5f;
    int segments = 12;
    Ramp<float> width{0.25f};  ///< From the pin to the free end.
    Vec2 gravity{0, -7};
    float drag = 4;  ///< The rate per second at which the air slows it.
    Vec2 externalAcceleration{0};
    Vec2 randomAcceleration{0};

    std::vector<Knot> knots;  ///< The first is the pin.
    std::vector<StripPoint> strip;
    float gustTime = 0;
};

}  // namespace Engine
