#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Fades, disables or lets presses through everything on and below its object.
class UiGroup final : public Component {
public:
    /// Whether no group on or above `object` has switched its controls off.
    static bool AllowsUseOf(const SceneObject& object);

    void Describe(Fields& fields) override;

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    /// When off, the controls look disabled, and presses stop at them to no effect.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// When on, presses reach whatever lies behind.
    bool IsClickThrough() const { return clickThrough; }
    void SetClickThrough(bool value) { clickThrough = value; }

private:
    float alpha = 1;
    bool interactable = true, clickThrough = false;
};

}  // namespace Engine
