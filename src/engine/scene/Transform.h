#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {

/// Where an object is. Every object has exactly one. Names without "Local" are in world space.
class Transform final : public Component {
public:
    Vec2 LocalPosition() const { return position; }
    void SetLocalPosition(Vec2 value);
    /// Degrees, counter-clockwise as seen before any mirroring.
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 value);
    /// Degrees about the vertical axis: 180 mirrors the object with all that it holds.
    float Yaw() const { return yaw; }
    void SetYaw(float degrees);
    /// Only orders drawing: greater is farther away.
    float LocalDepth() const { return depth; }
    void SetLocalDepth(float value);

    Vec2 Position() const { return Matrix().origin; }
    void SetPosition(Vec2 value);
    void Translate(Vec2 offset) { SetPosition(Position() + offset); }
    float Depth() const;
    bool IsMirrored() const { return Matrix().Determinant() < 0; }
    /// The unit direction in which the object's x axis points.
    Vec2 Right() const;

    /// Local space to world space.
    const Affine& Matrix() const;
    Affine LocalMatrix() const;

    /// Shifts where this object and its children are drawn, in world units, without moving them. Physics uses it to
    /// show a body between two steps.
    void SetDrawOffset(Vec2 offset);
    Affine DrawMatrix() const;
    Vec2 DrawPosition() const { return DrawMatrix().origin; }

    /// Changes whenever the world placement may have changed; lets a cache notice a move cheaply.
    std::uint32_t Revision() const;

private:
    friend class SceneObject;

    template <class T>
    void Change(T& field, T value);
    const Transform* Parent() const;
    void Invalidate();
    void Refresh() const;
    /// Chooses the local values that give this world placement under the present parent.
    void Place(const Affine& placement);

    Vec2 position{0}, scale{1}, drawOffset{0};
    float rotation = 0, yaw = 0, depth = 0;

    mutable Affine matrix;
    mutable float worldDepth = 0;
    mutable std::uint32_t revision = 0;
    mutable bool stale = true;
};

}  // namespace Engine
