/*
 * Supplies a single disc as the collider's shape, and drops the built one when the radius really
 * changes, so that it is made anew.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/content/Fields.h"
#include "engine/physics/ShapeBuilder.h"

namespace Engine {

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
    fields.Check(radius > 0, "radius", "must be positive");
}

void CircleCollider::SetRadius(float value) {
    if (std::exchange(radius, value) != value) Reshape();
}

void CircleCollider::AddShapes(ShapeBuilder& shapes) const {
    shapes.AddCircle(radius);
}

}  // namespace Engine
