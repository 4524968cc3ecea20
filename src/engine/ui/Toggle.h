#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace Engine {

/// Of the toggles below its object, at most one is on, and a tap cannot switch that one off.
class ToggleGroup final : public Component {};

/// A control that is on or off, and shows one of two objects accordingly.
class Toggle final : public Control {
public:
    Toggle() : Control(0.97f) {}

    void Describe(Fields& fields) override;

    bool IsOn() const { return isOn; }
    /// Raises `onChanged` if this changes it: first on the toggle of its group that goes off, then on this one.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    Event<bool> onChanged;

private:
    void OnCreated() override { Show(isOn); }
    void OnActivated() override;

    /// The other toggle of its group that is on.
    Ref<Toggle> Rival() const;
    void Show(bool value);

    bool isOn = false;
    Ref<SceneObject> onLook, offLook;
};

}  // namespace Engine
