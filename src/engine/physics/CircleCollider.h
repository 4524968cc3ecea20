#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A disc centred on the collider's offset. It grows with the larger side of its object's scale.
class CircleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return radius; }
    void SetRadius(float value);

private:
    void AddShapes(ShapeBuilder& shapes) const override;

    float radius = 0.5f;
};

}  // namespace Engine
