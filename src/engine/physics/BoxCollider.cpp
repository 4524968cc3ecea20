#include "engine/physics/BoxCollider.h"

#include "engine/content/Fields.h"
#include "engine/physics/ShapeBuilder.h"

namespace Engine {

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size)("bevel", bevel);
    fields.Check(bevel >= 0, "bevel", "must not be negative");
}

void BoxCollider::SetSize(Vec2 value) {
    if (std::exchange(size, value) != value) Reshape();
}

void BoxCollider::AddShapes(ShapeBuilder& shapes) const {
    const Vec2 half = glm::abs(size) / 2.0f;
    if (bevel == 0) {
        const Vec2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}};
        shapes.AddPolygon(corners);
        return;
    }
    // The cut is twice as wide as it is high: a shallow ramp lifts the box over a seam without braking it.
    const Vec2 flat = glm::max(half - Vec2(bevel, bevel / 2), Vec2{0});
    const Vec2 corners[] = {{-flat.x, -half.y}, {flat.x, -half.y}, {half.x, -flat.y}, {half.x, flat.y},
                            {flat.x, half.y},   {-flat.x, half.y}, {-half.x, flat.y}, {-half.x, -flat.y}};
    shapes.AddPolygon(corners);
}

}  // namespace Engine
