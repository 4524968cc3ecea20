#pragma once

#include <vector>

#include "engine/effects/EffectValues.h"
#include "engine/effects/Strip.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// A fading band along the path that its object has taken. Switching it off clears it.
class Trail final : public Drawable {
public:
    void Describe(Fields& fields) override;

    /// Forgets the path, so that a jump to another place draws no streak.
    void Clear() { marks.clear(); }
    /// Of the path that still shows, in units.
    float Length() const;

    void Draw(Painter& painter) override;

private:
    struct Mark {
        Vec2 position;
        float age;
    };

    void OnDisabled() override;
    void OnLateFrame(float dt) override;
    void TrimTail();

    Engine::Sprite sprite = Engine::Sprite::White();
    float lifetime = 0.3f;    ///< Seconds that a point of the path shows.
    float spacing = 0.1f;     ///< The least distance between two points.
    Ramp<float> width{0.2f};  ///< From the head to the tail.
    Ramp<Engine::Color> colorOverLife;

    std::vector<Mark> marks;  ///< Oldest first; the last one stays on the object.
    std::vector<StripPoint> strip;
};

}  // namespace Engine
