/*
 * Turns local position, rotation, scale, yaw and depth into a cached world placement. Setters only
 * mark the transform and those below it stale; the next read recomputes it, refreshing stale
 * parents first. Place goes the other way and splits a world placement into local values.
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// Turns a placement about the vertical axis, as seen from the front.
Affine Yawed(Affine placement, float degrees) {
    // At 180 degrees the width is -1, which mirrors x; at 60 it is 0.5. The origin is left alone,
    // so the object turns about its own position.
    const float width = degrees == 0 ? 1 : std::cos(glm::radians(degrees));
    placement.xAxis.x *= width;
    placement.yAxis.x *= width;
    return placement;
}

}  // namespace

template <class T>
void Transform::Change(T& field, T value) {
    // Setting an equal value leaves caches and the revision untouched.
    if (field == value) return;
    field = value;
    Invalidate();
}

void Transform::SetLocalPosition(Vec2 value) {
    Change(position, value);
}
void Transform::SetLocalRotation(float degrees) {
    Change(rotation, degrees);
}
void Transform::SetLocalScale(Vec2 value) {
    Change(scale, value);
}
void Transform::SetYaw(float degrees) {
    Change(yaw, degrees);
}
void Transform::SetLocalDepth(float value) {
    Change(depth, value);
}

void Transform::SetPosition(Vec2 value) {
    SetLocalPosition(Parent() ? Parent()->Matrix().Inverse().Point(value) : value);
}

float Transform::Depth() const {
    Refresh();
    return worldDepth;
}

Vec2 Transform::Right() const {
    const Vec2 axis = Matrix().xAxis;
    // A zero scale leaves no axis to normalize, which would divide by zero.
    return axis == Vec2{0} ? Vec2{1, 0} : glm::normalize(axis);
}

const Affine& Transform::Matrix() const {
    Refresh();
    return matrix;
}

Affine Transform::LocalMatrix() const {
    return Yawed(Affine::From(position, rotation, scale), yaw);
}

void Transform::SetDrawOffset(Vec2 offset) {
    drawOffset = offset;
}

Affine Transform::DrawMatrix() const {
    // The nearest offset that is not zero wins and offsets are not summed: a child with its own
    // offset ignores its parent's.
    const Transform* shifted = this;
    while (shifted->drawOffset == Vec2{0} && shifted->Parent()) shifted = shifted->Parent();
    Affine placement = Matrix();
    placement.origin += shifted->drawOffset;
    return placement;
}

std::uint32_t Transform::Revision() const {
    Refresh();
    return revision;
}

const Transform* Transform::Parent() const {
    return Owner().parent ? Owner().parent->transform : nullptr;
}

void Transform::Invalidate() {
    // A child is only ever fresh under a fresh parent, so the walk can stop at a stale one.
    if (std::exchange(stale, true)) return;
    for (const auto& child : Owner().children) child->transform->Invalidate();
}

void Transform::Refresh() const {
    if (!std::exchange(stale, false)) return;
    const Transform* parent = Parent();
    matrix = parent ? parent->Matrix() * LocalMatrix() : LocalMatrix();
    // Reading the parent's field directly is right only because Matrix has just refreshed it.
    worldDepth = parent ? parent->worldDepth + depth : depth;
    ++revision;
}

void Transform::Place(const Affine& placement) {
    Affine local = Parent() ? Parent()->Matrix().Inverse() * placement : placement;
    // Mirroring goes into the yaw, so the signs of the scale stay as they were.
    const Vec2 signs{std::copysign(1.0f, scale.x), std::copysign(1.0f, scale.y)};
    // With scale signs (1, 1) a negative determinant gives yaw 180; with (-1, 1) the scale already
    // explains the mirroring and yaw is 0.
    yaw = local.Determinant() * signs.x * signs.y < 0 ? 180 : 0;
    // A half turn is its own inverse, so applying it again takes the mirroring out before rotation
    // and scale are read.
    local = Yawed(local, yaw);
    position = local.origin;
    // A negative x scale flips the axis, so its sign is multiplied out to find the true angle.
    rotation = glm::degrees(std::atan2(local.xAxis.y * signs.x, local.xAxis.x * signs.x));
    scale = signs * Vec2{glm::length(local.xAxis), glm::length(local.yAxis)};
    Invalidate();
}

}  // namespace Engine
