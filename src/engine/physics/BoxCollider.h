#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

/// A rectangle centred on the collider's offset.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);

private:
    void AddShapes(ShapeBuilder& shapes) const override;

    Vec2 size{1};
    float bevel = 0;  ///< Cuts the corners, so that a unit glides over the seam between two colliders.
};

}  // namespace Engine
