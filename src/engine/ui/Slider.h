#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiRect.h"

namespace Engine {

/// A number in a range, shown from left to right by the anchors of a fill and a handle within their parent.
class Slider final : public Control {
public:
    Slider() : Control(1) {}

    void Describe(Fields& fields) override;

    float Value() const { return value; }
    /// Keeps to the range, and raises `onChanged` if that changes it.
    void SetValue(float wanted);
    void SetValueSilently(float wanted);
    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float newMin, float newMax);

    Event<float> onChanged;

private:
    void OnCreated() override { SetValueSilently(value); }
    bool WantsDrag(const Pointer&) const override { return IsInteractable(); }
    void OnDragBegin(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

    float value = 0, min = 0, max = 1;
    bool wholeNumbers = false;
    Ref<UiRect> fill, handle;
};

}  // namespace Engine
