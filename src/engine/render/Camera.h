#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Engine {

/// Shows the world around its object, without perspective. Screen points are logical (see Screen).
class Camera final : public Component {
public:
    static constexpr float DefaultViewHeight = 12;
    static constexpr Color DefaultBackground{0.07f, 0.055f, 0.133f, 1};

    /// The enabled camera that was enabled last, if any. With none, the world is seen from its origin.
    static Ref<Camera> Main();
    /// The map from the world to the logical screen through the main camera, shake included.
    static Affine MainView();

    void Describe(Fields& fields) override;

    /// World units from the bottom of the screen to its top.
    float ViewHeight() const { return viewHeight; }
    void SetViewHeight(float units) { viewHeight = units; }
    /// In world units; the width follows the window's shape.
    Vec2 ViewSize() const;
    /// The part of the world in view, shake aside.
    Rect ViewRect() const;

    Color Background() const { return background; }
    void SetBackground(Color color) { background = color; }

    /// Displaces the picture by world units and rolls it by degrees, without moving the object.
    void SetShake(Vec2 offset, float roll = 0);
    Vec2 ShakeOffset() const { return shakeOffset; }
    float ShakeRoll() const { return shakeRoll; }

    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 logical) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    Affine View() const;

    float viewHeight = DefaultViewHeight;
    Color background = DefaultBackground;
    Vec2 shakeOffset{0, 0};
    float shakeRoll = 0;
};

}  // namespace Engine
